/*
 * Rounds numbers, vectors and rotations to multiples of a step. A rotation is taken apart into
 * signed Euler angles, rounded as a vector, and put together again.
 */
#include "foundation/math/RoundingExtensions.h"

namespace foundation {
namespace {

/// Not engine::EulerAngles: that wraps -30 to 330, which a step that does not divide 360 rounds to
/// another rotation.
engine::Vec3 SignedEulerAngles(engine::Quat q) {
    constexpr float kNearlyUpright = 0.4995f;
    // Half the sine of the pitch for a unit quaternion, so the limit of 0.4995 is a pitch of about
    // 87 degrees.
    const float halfSinPitch = q.x * q.w - q.y * q.z;
    engine::Vec3 radians;
    if (std::abs(halfSinPitch) > kNearlyUpright * glm::dot(q, q)) {
        // Looking straight up or down, yaw and roll turn about the same axis, so yaw takes the
        // whole turn and roll is zero.
        radians = engine::Sign(halfSinPitch) *
                  engine::Vec3(engine::kPi / 2.0f, 2.0f * std::atan2(q.y, q.x), 0.0f);
    } else {
        radians.x = std::asin(2.0f * halfSinPitch);
        radians.y =
            std::atan2(2.0f * (q.z * q.x + q.w * q.y), 1.0f - 2.0f * (q.x * q.x + q.y * q.y));
        radians.z =
            std::atan2(2.0f * (q.x * q.y + q.w * q.z), 1.0f - 2.0f * (q.z * q.z + q.x * q.x));
    }
    const engine::Vec3 degrees = radians * engine::kRadiansToDegrees;
    return {degrees.x, std::fmod(degrees.y, 360.0f), degrees.z};
}

}  // namespace

float RoundingExtensions::RoundTo(float value, float nearest) {
    // With a step of 10, 25 goes to 20 and 35 to 40.
    return std::nearbyint(value / nearest) * nearest;
}

engine::Vec3 RoundingExtensions::RoundTo(engine::Vec3 vector, float nearest) {
    return {RoundTo(vector.x, nearest), RoundTo(vector.y, nearest), RoundTo(vector.z, nearest)};
}

engine::Quat RoundingExtensions::RoundTo(engine::Quat rotation, float nearestDegree) {
    return engine::Euler(RoundTo(SignedEulerAngles(rotation), nearestDegree));
}

float RoundingExtensions::RoundUpTo(float value, float nearest) {
    return static_cast<float>(engine::CeilToInt(value / nearest)) * nearest;
}

}  // namespace foundation
