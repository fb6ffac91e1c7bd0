/*
 * Reduces a shape to a box with a skin, or to a scaled mesh, and answers distance, cast and
 * triangle queries from that. `place` comes first: it sets the form, pose and bounds that the
 * queries read. A cast is clipped against the world bounds, then solved by arithmetic in local
 * space for convex forms and by Bullet for meshes. The Bullet shape is local too, so a new pose
 * alone does not replace it.
 */
#include "engine/physics/bullet.h"

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

namespace dustmark {
namespace {

constexpr float thinnest = 0.001f;
constexpr float closeEnough = 0.0002f;
constexpr int mostCastSteps = 24;

/// A tree over triangles that it owns.
struct TriangleTree {
    // Must stay above `shape`, which points to it: members are destroyed from the last to the
    // first, so the shape goes before its triangles.
    btTriangleMesh triangles;
    std::optional<btBvhTriangleMeshShape> shape;
};

std::shared_ptr<btCollisionShape> makeTriangleShape(const std::vector<Vec3>& corners) {
    const auto tree = std::make_shared<TriangleTree>();
    for (std::size_t at = 0; at < corners.size(); at += 3)
        tree->triangles.addTriangle(toBullet(corners[at]), toBullet(corners[at + 1]), toBullet(corners[at + 2]));
    // Points at the shape but shares ownership of the whole tree, so the triangles live as long as
    // the shape is held.
    return {tree, &tree->shape.emplace(&tree->triangles, true)};
}

std::shared_ptr<btCollisionShape> makeRoundShape(Vec3 half, float radius) {
    // At most one half is above zero here, the one along a capsule. Bullet's height leaves out the
    // round ends, so it is twice that half.
    if (half.x > 0)
        return std::make_shared<btCapsuleShapeX>(radius, 2 * half.x);
    if (half.y > 0)
        return std::make_shared<btCapsuleShape>(radius, 2 * half.y);
    if (half.z > 0)
        return std::make_shared<btCapsuleShapeZ>(radius, 2 * half.z);
    return std::make_shared<btSphereShape>(radius);
}

/// The stretch of the ray that lies within the bounds; it ends before it begins when there is none.
std::pair<float, float> clip(Ray ray, const Bounds& bounds, float maxDistance) {
    float enter = 0, leave = maxDistance;
    for (int side = 0; side < 3 && enter <= leave; ++side) {
        const float low = bounds.min[side] - ray.origin[side], high = bounds.max[side] - ray.origin[side];
        if (const float pace = ray.direction[side]; pace != 0) {
            // With sides 2 and 4 ahead of the origin and a pace of 0.5, the ray is between them
            // from 4 to 8. A negative pace swaps the two, hence min and max.
            enter = std::max(enter, std::min(low / pace, high / pace));
            leave = std::min(leave, std::max(low / pace, high / pace));
        } else if (low > 0 || high < 0) {
            leave = -1;
        }
    }
    return {enter, leave};
}

/// An upright prism around a box, whose corners are cut off by `bevel`.
std::vector<Vec3> prism(Vec3 half, float bevel) {
    std::vector<Vec3> outline, corners;
    for (const Vec2& side : {Vec2{1, 1}, Vec2{1, -1}, Vec2{-1, -1}, Vec2{-1, 1}}) {
        const Vec3 first{side.x * (half.x - bevel), 0, side.y * half.z};
        const Vec3 second{side.x * half.x, 0, side.y * (half.z - bevel)};
        // Swapping the two at every other corner keeps the outline running one way round: a half
        // of 1 and a bevel of 0.25 begin it with (0.75, 1), (1, 0.75), (1, -0.75), (0.75, -1) in x
        // and z.
        outline.push_back(side.x == side.y ? first : second);
        if (bevel > 0)
            outline.push_back(side.x == side.y ? second : first);
    }
    const Vec3 up{0, half.y, 0};
    for (std::size_t at = 0; at < outline.size(); ++at) {
        const Vec3 a = outline[at], b = outline[(at + 1) % outline.size()], first = outline[0];
        corners.insert(corners.end(), {a - up, b - up, b + up, a - up, b + up, a + up});
        // Both caps are fans from the first corner, so the two edges that touch it are left out.
        // The lower fan is wound the other way to face down.
        if (at > 0 && at + 1 < outline.size())
            corners.insert(corners.end(), {first + up, a + up, b + up, first - up, b - up, a - up});
    }
    return corners;
}

} // namespace

Volume::Form Volume::formOf(const Shape& shape, Vec3 scale) {
    const Vec3 size = glm::abs(scale);
    if (const auto* box = std::get_if<BoxShape>(&shape))
        return {glm::max(glm::abs(box->size) * size * 0.5f, thinnest)};
    // The lower limit keeps the skin above zero, which is how `bulletShape` tells round forms from
    // boxes.
    if (const auto* sphere = std::get_if<SphereShape>(&shape))
        return {{}, std::max(sphere->radius * std::max({size.x, size.y, size.z}), thinnest)};
    if (const auto* capsule = std::get_if<CapsuleShape>(&shape)) {
        const int along = capsule->along;
        Form form{{}, std::max(capsule->radius * std::max(size[(along + 1) % 3], size[(along + 2) % 3]), thinnest)};
        // The height includes the round ends: height 2 and radius 0.5 leave a half of 0.5. When
        // the ends take up all of it, 0 remains and the capsule becomes a sphere.
        form.half[along] = std::max(capsule->height * size[along] / 2 - form.skin, 0.f);
        return form;
    }
    const MeshPtr& mesh = std::get<MeshShape>(shape).mesh;
    // A mesh keeps the signs of its scale, which `localTriangles` needs to notice a mirror.
    // Without a mesh or indices the form is a tiny sphere.
    return mesh && !mesh->indices.empty() ? Form{scale, 0, mesh} : Form{{}, thinnest};
}

void Volume::place(const Shape& shape, const Pose& pose, Vec3 scale) {
    if (Form form = formOf(shape, scale); form != _form) {
        _form = std::move(form);
        _bulletShape.reset();
        _localBounds =
            isMesh() ? _form.mesh->bounds().transformed(compose({}, {}, scale)) : Bounds{-_form.half, _form.half};
    }
    _pose = pose;
    const glm::mat3 axes = glm::mat3_cast(pose.rotation);
    const Vec3 half = _localBounds.size() * 0.5f;
    // A half of (2, 1, 1) turned 90 degrees about y reaches (1, 1, 2). The skin is round, so no
    // rotation changes its share.
    const Vec3 reach =
        glm::abs(axes[0]) * half.x + glm::abs(axes[1]) * half.y + glm::abs(axes[2]) * half.z + _form.skin;
    const Vec3 middle = pose.position + axes * _localBounds.center();
    _bounds = {middle - reach, middle + reach};
}

float Volume::innerRadius() const {
    return isMesh() ? 0 : _form.skin + std::min({_form.half.x, _form.half.y, _form.half.z});
}

float Volume::distanceTo(Vec3 point) const {
    const Vec3 local = _pose.toLocal(point);
    // Within the box part the clamp returns the point itself, so the result there is minus the
    // skin: 0 throughout the inside of a box.
    return distance(local, glm::clamp(local, -_form.half, _form.half)) - _form.skin;
}

std::optional<Volume::Hit> Volume::cast(Ray ray, float radius, float maxDistance) const {
    const auto [enter, leave] = clip(ray, grown(_bounds, radius + thinnest), maxDistance);
    // The negation also turns NaN into a miss. `leave` can stay infinite when `maxDistance` is and
    // the direction is zero.
    if (!(enter <= leave) || std::isinf(leave))
        return {};
    // The convex cast starts from the origin, not from `enter`, because its first step has to
    // notice an overlap there.
    return isMesh() ? castAtMesh(ray, radius, enter, leave) : castAtConvex(ray, radius, maxDistance);
}

// Bullet's own cast is a centimetre off and cannot tell a start inside. This one steps to the plane that touches the
// shape at its nearest point, which can never overshoot, until it has arrived.
std::optional<Volume::Hit> Volume::castAtConvex(Ray ray, float radius, float maxDistance) const {
    const Vec3 direction = glm::conjugate(_pose.rotation) * ray.direction;
    Vec3 at = _pose.toLocal(ray.origin), normal;
    float travelled = 0;
    for (int step = 0; step < mostCastSteps && travelled <= maxDistance; ++step) {
        const Vec3 away = at - glm::clamp(at, -_form.half, _form.half);
        const float apart = length(away), gap = apart - _form.skin - radius;
        if (gap < closeEnough) {
            if (step == 0)
                return {};
            // A thin ray that reaches a box without skin leaves almost no offset to normalise, so
            // the previous step's normal, still in local space, is used.
            normal = _pose.rotation * (apart > closeEnough ? away / apart : normal);
            return Hit{ray.at(travelled) - normal * radius, normal, travelled};
        }
        normal = away / apart;
        const float approach = -dot(direction, normal);
        // The whole shape lies behind the touching plane, so a ray that does not approach the
        // plane cannot hit. Otherwise a gap of 1 at an approach of 0.5 allows a step of 2.
        if (approach <= 0)
            return {};
        travelled += gap / approach;
        at += direction * (gap / approach);
    }
    return {};
}

std::optional<Volume::Hit> Volume::castAtMesh(Ray ray, float radius, float enter, float leave) const {
    const btTransform from = toBullet(Pose{ray.at(enter)}), to = toBullet(Pose{ray.at(leave)});
    btCollisionObject target;
    target.setCollisionShape(bulletShape().get());
    const auto hitAt = [&](float share, const btVector3& bulletNormal) -> std::optional<Hit> {
        if (share >= 1)
            return {};
        const float travelled = lerp(enter, leave, share);
        const Vec3 normal = normalized(fromBullet(bulletNormal));
        return Hit{ray.at(travelled) - normal * radius, normal, travelled};
    };
    if (radius > 0) {
        const btSphereShape sphere{radius};
        btCollisionWorld::ClosestConvexResultCallback found{from.getOrigin(), to.getOrigin()};
        btCollisionWorld::objectQuerySingle(&sphere, from, to, &target, bulletShape().get(), toBullet(_pose), found, 0);
        return hitAt(found.m_closestHitFraction, found.m_hitNormalWorld);
    }
    btCollisionWorld::ClosestRayResultCallback found{from.getOrigin(), to.getOrigin()};
    // Only faces wound towards the ray count, so the winding that `localTriangles` restores for
    // mirrored meshes matters here.
    found.m_flags = btTriangleRaycastCallback::kF_FilterBackfaces;
    btCollisionWorld::rayTestSingle(from, to, &target, bulletShape().get(), toBullet(_pose), found);
    return hitAt(found.m_closestHitFraction, found.m_hitNormalWorld);
}

std::vector<Vec3> Volume::localTriangles() const {
    constexpr float octagonBevel = 0.586f;
    if (!isMesh())
        return prism(_form.half + _form.skin, _form.skin * octagonBevel);
    std::vector<Vec3> corners;
    for (const std::uint32_t index : _form.mesh->indices)
        corners.push_back(_form.mesh->vertices[index].position * _form.half);
    if (_form.half.x * _form.half.y * _form.half.z < 0) // a mirror turns the faces inside out
        std::ranges::reverse(corners);
    return corners;
}

std::vector<Vec3> Volume::triangles() const {
    std::vector<Vec3> corners = localTriangles();
    for (Vec3& corner : corners)
        corner = _pose.toWorld(corner);
    return corners;
}

// The reference is to the cache that `place` empties when the form changes; a copy of the pointer
// keeps the old shape alive.
const std::shared_ptr<btCollisionShape>& Volume::bulletShape() const {
    if (_bulletShape)
        return _bulletShape;
    if (isMesh())
        return _bulletShape = makeTriangleShape(localTriangles());
    if (_form.skin > 0)
        return _bulletShape = makeRoundShape(_form.half, _form.skin);
    return _bulletShape = std::make_shared<btBoxShape>(toBullet(_form.half));
}

} // namespace dustmark
