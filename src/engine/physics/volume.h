#pragma once

#include "engine/physics/collider.h"

#include <optional>

class btCollisionShape;

namespace dustmark {

struct Pose {
    Vec3 position;
    Quat rotation;

    Vec3 toWorld(Vec3 point) const { return position + rotation * point; }
    Vec3 toLocal(Vec3 point) const { return glm::conjugate(rotation) * (point - position); }
    Pose operator*(const Pose& local) const { return {toWorld(local.position), rotation * local.rotation}; }
    Pose inverted() const { return {toLocal({}), glm::conjugate(rotation)}; }
    bool operator==(const Pose&) const = default;
};

inline bool touch(const Bounds& a, const Bounds& b) {
    return a.min.x <= b.max.x && b.min.x <= a.max.x && a.min.z <= b.max.z && b.min.z <= a.max.z && a.min.y <= b.max.y &&
           b.min.y <= a.max.y;
}
inline Bounds grown(const Bounds& bounds, float margin) {
    return {bounds.min - margin, bounds.max + margin};
}
inline Bounds joined(const Bounds& a, const Bounds& b) {
    return {glm::min(a.min, b.min), glm::max(a.max, b.max)};
}

/// A shape at its place and size in the world. Every shape but a mesh is a box with a rounded skin: a sphere's box is
/// a point, a capsule's a line, and a box has no skin.
class Volume {
public:
    struct Hit {
        Vec3 point;
        Vec3 normal;
        float distance;
    };

    void place(const Shape& shape, const Pose& pose, Vec3 scale);

    const Pose& pose() const { return _pose; }
    const Bounds& bounds() const { return _bounds; }
    bool isMesh() const { return _form.mesh != nullptr; }
    /// Of the largest sphere that fits inside.
    float innerRadius() const;
    /// A mesh has no inside.
    bool contains(Vec3 point) const { return !isMesh() && distanceTo(point) <= 0; }
    /// Not for a mesh.
    float distanceTo(Vec3 point) const;
    /// Where a sphere that moves along the ray first touches it; nothing when the two overlap at the start.
    std::optional<Hit> cast(Ray ray, float radius, float maxDistance) const;
    /// Three corners for each triangle of its surface; what is round is given as a prism.
    std::vector<Vec3> triangles() const;

    /// Made on first use, and replaced when the size changes.
    const std::shared_ptr<btCollisionShape>& bulletShape() const;

private:
    struct Form {
        /// Half the box; for a mesh, its scale.
        Vec3 half;
        float skin = 0;
        MeshPtr mesh;

        bool operator==(const Form&) const = default;
    };

    static Form formOf(const Shape& shape, Vec3 scale);
    std::vector<Vec3> localTriangles() const;
    std::optional<Hit> castAtConvex(Ray ray, float radius, float maxDistance) const;
    std::optional<Hit> castAtMesh(Ray ray, float radius, float enter, float leave) const;

    Bounds _bounds;
    Pose _pose;
    Form _form;
    Bounds _localBounds;
    mutable std::shared_ptr<btCollisionShape> _bulletShape;
};

} // namespace dustmark
