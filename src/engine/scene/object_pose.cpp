/*
 * Caches each object's world matrix and rotation and recomputes them when next read after a
 * change. `markMoved` spreads staleness down the tree, while `recomputePose` refreshes the
 * ancestors first, so a fresh object never has a stale parent. World-space setters convert to
 * local values through the parent.
 */
#include "engine/scene/object.h"

namespace dustmark {

void Object::markMoved() {
    // The children of a stale object are stale already.
    if (std::exchange(_poseStale, true))
        return;
    for (Object* child : _children)
        child->markMoved();
}

void Object::recomputePose() const {
    _poseStale = false;
    ++_poseVersion;
    _toWorld = compose(_localPosition, _localRotation, _localScale);
    _worldRotation = _localRotation;
    if (_parent) {
        // `toWorld` refreshes the parent, so it must come before the direct read of
        // `_worldRotation` below.
        _toWorld = _parent->toWorld() * _toWorld;
        _worldRotation = _parent->_worldRotation * _localRotation;
    }
}

const Mat4* Object::toLocal() const {
    // Any recomputed pose has a version of at least 1, so the initial 0 forces the first
    // inversion.
    if (const std::uint32_t version = poseVersion(); _toLocalVersion != version) {
        _toLocalVersion = version;
        _invertible = glm::determinant(_toWorld) != 0;
        if (_invertible)
            _toLocal = inverse(_toWorld);
    }
    return _invertible ? &_toLocal : nullptr;
}

// Multiplies side by side up the tree on every call, without the cached matrix.
Vec3 Object::worldScale() const {
    return _parent ? _parent->worldScale() * _localScale : _localScale;
}

void Object::setLocalPosition(Vec3 position) {
    if (std::exchange(_localPosition, position) != position)
        markMoved();
}

void Object::setLocalRotation(Quat rotation) {
    if (rotation == _localRotation)
        return;
    _localRotation = glm::normalize(rotation);
    markMoved();
}

void Object::setLocalScale(Vec3 scale) {
    if (std::exchange(_localScale, scale) != scale)
        markMoved();
}

// Under an unturned, unscaled parent at (10, 0, 0), a position of (12, 0, 0) is stored as (2, 0,
// 0). Without an inverse the object keeps its local position.
void Object::setPosition(Vec3 position) {
    if (!_parent)
        setLocalPosition(position);
    else if (const Mat4* parentToLocal = _parent->toLocal()) // under a parent of scale 0 every place is the same
        setLocalPosition(transformPoint(*parentToLocal, position));
}

void Object::setRotation(Quat rotation) {
    // Under a parent turned 30 degrees about an axis, a wanted 90 about it is stored as 60.
    setLocalRotation(_parent ? inverse(_parent->rotation()) * rotation : rotation);
}

void Object::setPose(Vec3 position, Quat rotation) {
    setPosition(position);
    setRotation(rotation);
}

void Object::lookAt(Vec3 point, Vec3 upwards) {
    if (const Vec3 direction = normalized(point - position()); direction != Vec3{})
        setRotation(lookRotation(direction, upwards));
}

Vec3 Object::pointToLocal(Vec3 point) const {
    const Mat4* matrix = toLocal();
    // Without an inverse, every point maps to the local origin.
    return matrix ? transformPoint(*matrix, point) : Vec3{};
}

} // namespace dustmark
