#pragma once

#include "engine/render/mesh.h"
#include "engine/scene/object.h"

#include <variant>

namespace dustmark {

class Body;
class Volume;
struct ColliderState;

struct BoxShape {
    Vec3 size{1.f};
};
struct SphereShape {
    float radius = 0.5f;
};
struct CapsuleShape {
    float radius = 0.5f;
    /// From tip to tip.
    float height = 2;
    /// 0, 1 or 2 for x, y or z.
    int along = 1;
};
/// Exact triangles; only for what has no moving body.
struct MeshShape {
    MeshPtr mesh;
};
using Shape = std::variant<BoxShape, SphereShape, CapsuleShape, MeshShape>;

/// A solid or a trigger volume that follows its object's pose, scale and layer. It belongs to the nearest `Body` on or
/// above its object; without one it is scenery, which may still be moved by its transform.
///
///     crate.add<Collider>(BoxShape{{1, 1, 1}}, Vec3{0, 0.5f, 0});
class Collider : public Component {
public:
    explicit Collider(Shape shape, Vec3 center = {});

    /// Reports overlaps and stops nothing. A pair reports only when at least one of the two has a body. A collider
    /// that is disabled leaves without an exit, and enters anew when it is enabled again.
    bool isTrigger = false;
    float friction = 0.6f;
    float bounciness = 0;

    const Shape& shape() const { return _shape; }
    Vec3 center() const { return _center; }
    void setShape(Shape shape, Vec3 center = {});

    Body* body() const;
    /// In world space.
    Bounds bounds() const;
    /// The room that it takes up now.
    Volume volume() const;

private:
    friend struct ColliderState;
    friend class PhysicsScene;

    void onEnable() override;
    void onDisable() override;

    Shape _shape;
    Vec3 _center;
    /// Counts the colliders in the order in which they were first enabled.
    Transient<std::uint32_t> _serial;
    Transient<Refs<Collider>> _ignored;
    /// Null while it is not running.
    Transient<ColliderState*> _state;
};

struct Contact {
    Collider& other;
    Vec3 point;
    /// Away from the other.
    Vec3 normal;
    /// The other's velocity less one's own, before they met.
    Vec3 relativeVelocity;
};

} // namespace dustmark
