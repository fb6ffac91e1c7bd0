#include "engine/scene/object.h"

namespace dustmark {

void Object::markMoved() {
    // The children of a stale object are stale already.
    if (std::exchange(_poseStale, true))
        return;
    for (Object* child : _children)
        child->markMoved();
}

void Object::refreshPose() const {
    if (!std::exchange(_poseStale, false))
        return;
    ++_poseVersion;
    _toWorld = compose(_localPosition, _localRotation, _localScale);
    _worldRotation = _localRotation;
    if (_parent) {
        _toWorld = _parent->toWorld() * _toWorld;
        _worldRotation = _parent->_worldRotation * _localRotation;
    }
}

const Mat4& Object::toWorld() const {
    refreshPose();
    return _toWorld;
}

Quat Object::rotation() const {
    refreshPose();
    return _worldRotation;
}

std::uint32_t Object::poseVersion() const {
    refreshPose();
    return _poseVersion;
}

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

void Object::setPosition(Vec3 position) {
    if (!_parent)
        setLocalPosition(position);
    else if (glm::determinant(_parent->toWorld()) != 0) // under a parent of scale 0 every place is the same
        setLocalPosition(_parent->pointToLocal(position));
}

void Object::setRotation(Quat rotation) {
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
    return glm::determinant(toWorld()) == 0 ? Vec3{} : transformPoint(inverse(toWorld()), point);
}

} // namespace dustmark
