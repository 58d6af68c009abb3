/*
 * Holds a position and a rotation without scale, and carries both between the engine's types and
 * Bullet's.
 */
#pragma once

#include <LinearMath/btTransform.h>

#include "engine/scene/Transform.h"

namespace engine::physics {

/// What moves farther than this in one step, in metres, has jumped and passed through nothing.
inline constexpr float kLongestStride = 2.5f;

struct Pose {
    static Pose Of(const Transform& transform) {
        return {transform.Position(), transform.Rotation()};
    }

    // The right-hand pose is applied first: without rotation, a pose at x = 5 times a local one at
    // x = 1 lies at x = 6.
    Pose operator*(const Pose& local) const {
        return {position + rotation * local.position, rotation * local.rotation};
    }

    // The conjugate is the inverse only for a unit quaternion.
    Pose Inverse() const {
        const Quat back = glm::conjugate(rotation);
        return {back * -position, back};
    }

    // Exact, without tolerance. A quaternion and its negative differ here although they turn
    // alike.
    bool operator==(const Pose&) const = default;

    Vec3 position;
    Quat rotation;
};

/// Whether a scale leaves a thing without volume.
inline bool IsCollapsed(Vec3 scale) {
    // The thinnest axis decides, so (1, 1, 0) is collapsed, while a mirroring (-1, 1, 1) is not.
    const Vec3 size = glm::abs(scale);
    return std::min({size.x, size.y, size.z}) < 1e-4f;
}

inline btVector3 ToBullet(Vec3 vector) {
    return {vector.x, vector.y, vector.z};
}

inline btTransform ToBullet(const Pose& pose) {
    const Quat& turn = pose.rotation;
    return btTransform(btQuaternion(turn.x, turn.y, turn.z, turn.w), ToBullet(pose.position));
}

inline Vec3 FromBullet(const btVector3& vector) {
    return {vector.x(), vector.y(), vector.z()};
}

// Bullet's constructor takes w last and this one takes it first, so the components change places
// on the way.
inline Pose FromBullet(const btTransform& transform) {
    const btQuaternion turn = transform.getRotation();
    return {FromBullet(transform.getOrigin()), Quat(turn.w(), turn.x(), turn.y(), turn.z())};
}

}  // namespace engine::physics
