#pragma once

// Bullet and the conversions to and from it. Only the sources of this folder include this.
#include "engine/physics/volume.h"

#include <btBulletDynamicsCommon.h>

namespace dustmark {

inline btVector3 toBullet(Vec3 vector) {
    return {vector.x, vector.y, vector.z};
}
inline btTransform toBullet(const Pose& pose) {
    return btTransform{{pose.rotation.x, pose.rotation.y, pose.rotation.z, pose.rotation.w}, toBullet(pose.position)};
}
inline Vec3 fromBullet(const btVector3& vector) {
    return {vector.x(), vector.y(), vector.z()};
}
inline Pose fromBullet(const btTransform& transform) {
    const btQuaternion rotation = transform.getRotation();
    return {fromBullet(transform.getOrigin()), Quat{rotation.w(), rotation.x(), rotation.y(), rotation.z()}};
}

} // namespace dustmark
