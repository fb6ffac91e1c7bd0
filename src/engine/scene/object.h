#pragma once

#include "engine/scene/component.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace dustmark {

/// One bit for each of the 32 layers.
using LayerMask = std::uint32_t;
inline constexpr LayerMask allLayers = ~LayerMask{0};
constexpr LayerMask layerBit(int layer) {
    return LayerMask{1} << layer;
}

/// Whether a search also looks at inactive objects.
enum class Inactive { Skip, Include };

/// A named node of the scene, with a pose, children and components. Its parent owns it.
/// A destroyed object's memory lasts until the next scene is loaded; keep a `Ref` to hold one for longer than a call.
class Object final : public Entity {
public:
    ~Object() override;

    std::string name;
    std::string tag;
    int layer = 0;

    /// "Canvas/HELPER/button"
    std::string path() const;
    void setLayerOfTree(int treeLayer);

    bool active() const { return _active; }
    bool activeInHierarchy() const { return _activeInHierarchy; }
    void setActive(bool active);

    // ---- Hierarchy. Lookups see inactive children; `find...` may give null, the others fail with the path.

    /// Null at the top of the scene.
    Object* parent() const;
    /// The topmost ancestor, or the object itself.
    Object& root();
    /// Keeps the world pose. An empty parent is the top of the scene.
    void setParent(Ref<Object> parent);
    void setParentKeepingLocalPose(Ref<Object> parent);
    /// Also true of the object itself.
    bool isInside(const Object& ancestor) const;

    Object& addChild(std::string childName, Vec3 position = {}, Quat rotation = {});
    int childCount() const { return static_cast<int>(_children.size()); }
    Object& child(int index) const;
    /// A direct child's name, or several joined by "/".
    Object& child(std::string_view childPath) const;
    Object* findChild(std::string_view childPath) const;
    /// The first object of that name at any depth.
    Object* findDescendant(std::string_view descendantName) const;
    Object& descendant(std::string_view descendantName) const;
    /// A copy, so that the loop over it may re-parent or destroy.
    std::vector<Object*> children() const { return _children; }
    /// For loops that only read.
    std::span<Object* const> childrenView() const { return _children; }

    int siblingIndex() const;
    void setSiblingIndex(int index);
    void moveToFirstSibling() { setSiblingIndex(0); }
    void moveToLastSibling();

    // ---- Components. `T` may be a base class or an interface.

    /// On an active object the component is created and enabled before this returns.
    template <class T, class... Args>
    T& add(Args&&... args) {
        T* component = new T(std::forward<Args>(args)...);
        if constexpr (std::is_copy_constructible_v<T>)
            static_cast<Component*>(component)->_copy = [](const Component& original) -> Component* {
                return new T(static_cast<const T&>(original));
            };
        attach(*component);
        return *component;
    }

    template <class T>
    T* find() const {
        return static_cast<T*>(search(castTo<T>, Reach::Self));
    }
    template <class T>
    T& get() const {
        return *static_cast<T*>(require(find<T>(), typeid(T)));
    }
    template <class T>
    T& getOrAdd() {
        T* found = find<T>();
        return found ? *found : add<T>();
    }
    /// On the object itself or below it, depth first.
    template <class T>
    T* findInChildren(Inactive inactive = Inactive::Skip) const {
        return static_cast<T*>(search(castTo<T>, reachDown(inactive)));
    }
    /// Sees inactive children too.
    template <class T>
    T& getInChildren() const {
        return *static_cast<T*>(require(findInChildren<T>(Inactive::Include), typeid(T)));
    }
    /// On the object itself or above it.
    template <class T>
    T* findInParents() const {
        return static_cast<T*>(search(castTo<T>, Reach::Parents));
    }
    template <class T>
    std::vector<T*> allInChildren(Inactive inactive = Inactive::Skip) const {
        std::vector<T*> all;
        visit(reachDown(inactive), [&](Component& component) {
            if (T* match = dynamic_cast<T*>(&component))
                all.push_back(match);
            return false;
        });
        return all;
    }
    std::span<Component* const> components() const { return _components; }

    // ---- Pose.

    Vec3 localPosition() const { return _localPosition; }
    Quat localRotation() const { return _localRotation; }
    Vec3 localScale() const { return _localScale; }
    Vec3 localAngles() const { return eulerAngles(_localRotation); }
    void setLocalPosition(Vec3 position);
    void setLocalRotation(Quat rotation);
    void setLocalScale(Vec3 scale);
    void setLocalScale(float scale) { setLocalScale(Vec3{scale}); }
    void setLocalAngles(Vec3 angles) { setLocalRotation(euler(angles)); }

    Vec3 position() const { return toWorld()[3]; }
    Quat rotation() const {
        refreshPose();
        return _worldRotation;
    }
    Vec3 angles() const { return eulerAngles(rotation()); }
    /// The product of the scales from the root down.
    Vec3 worldScale() const;
    void setPosition(Vec3 position);
    void setRotation(Quat rotation);
    void setAngles(Vec3 angles) { setRotation(euler(angles)); }
    void setPose(Vec3 position, Quat rotation);

    Vec3 forward() const { return rotation() * axis::forward; }
    Vec3 right() const { return rotation() * axis::right; }
    Vec3 up() const { return rotation() * axis::up; }
    void lookAt(Vec3 point, Vec3 upwards = axis::up);
    /// Moves by `offset` in world space.
    void translate(Vec3 offset) { setPosition(position() + offset); }
    /// Turns about the object's own axes.
    void rotate(Vec3 angles) { setLocalRotation(_localRotation * euler(angles)); }

    const Mat4& toWorld() const {
        refreshPose();
        return _toWorld;
    }
    Vec3 pointToWorld(Vec3 point) const { return transformPoint(toWorld(), point); }
    Vec3 pointToLocal(Vec3 point) const;
    /// Changes whenever the world pose may have, so that a backend can skip what stood still.
    std::uint32_t poseVersion() const {
        refreshPose();
        return _poseVersion;
    }

private:
    friend class World;
    friend class Template;
    friend Object& clone(const Object&, Ref<Object>);

    enum class Reach { Self, Parents, ActiveChildren, AllChildren };

    explicit Object(std::string objectName);
    /// Copies the whole tree; only inside a `CloneScope`.
    Object(const Object& original);

    template <class T>
    static void* castTo(Component& component) {
        return dynamic_cast<T*>(&component);
    }
    static Reach reachDown(Inactive inactive) {
        return inactive == Inactive::Skip ? Reach::ActiveChildren : Reach::AllChildren;
    }
    /// Stops, and gives true, when `visitor` does.
    bool visit(Reach reach, const std::function<bool(Component&)>& visitor) const;
    void* search(void* (*cast)(Component&), Reach reach) const;
    void* require(void* found, const std::type_info& wanted) const;

    void attach(Component& component);
    void unlink();
    /// Hangs the object under `parent` with its local pose, without waking it.
    void link(Object& parent);
    /// Brings the tree's activity in line with its parent's and delivers the callbacks for that.
    void settle();
    void spreadActivity(std::vector<Component*>& affected);
    /// Delivers disabling and destruction to the tree, and expires every reference into it.
    void finish();
    void expire();

    void markMoved();
    void refreshPose() const {
        if (_poseStale)
            recomputePose();
    }
    void recomputePose() const;
    /// The inverse of `toWorld`, kept until the pose changes; null when there is none.
    const Mat4* toLocal() const;

    Object* _parent = nullptr;
    std::vector<Object*> _children;
    std::vector<Component*> _components;
    bool _active = true;
    bool _activeInHierarchy = false;
    bool _isTop = false; // one of the world's two hidden roots
    bool _finishing = false;

    Vec3 _localPosition;
    Quat _localRotation;
    Vec3 _localScale{1.f};
    mutable Mat4 _toWorld;
    mutable Quat _worldRotation;
    mutable std::uint32_t _poseVersion = 0;
    mutable bool _poseStale = true;
    mutable Mat4 _toLocal;
    mutable std::uint32_t _toLocalVersion = 0;
    mutable bool _invertible = false;
};

} // namespace dustmark
