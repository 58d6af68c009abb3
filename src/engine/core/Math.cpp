/*
 * Scalar wrapping and rounding, vector angles and projections, and rotations as quaternions. The
 * rotation functions lean on each other: LookRotation falls back to FromToRotation, which falls
 * back to AngleAxis for opposite directions, and RotateTowards measures with Angle before it calls
 * Slerp. Directions too short to normalize arrive as zero, and the callers count on that.
 */
#include "engine/core/Math.h"

#include <limits>

namespace engine {
namespace {

int Saturate(float whole) {
    using Limits = std::numeric_limits<int>;
    // Not-a-number fails both of Clamp's comparisons and would reach the cast, where the result is
    // undefined.
    if (std::isnan(whole)) {
        return 0;
    }
    // A double holds both limits exactly. As a float the upper one rounds to 2147483648, one more
    // than an int can take.
    return static_cast<int>(Clamp<double>(whole, Limits::min(), Limits::max()));
}

Vec3 AnyPerpendicular(Vec3 direction) {
    // Crossing with a nearly parallel axis gives almost nothing, so a direction close to x is
    // crossed with z instead.
    return Normalized(glm::cross(direction, std::abs(direction.x) < 0.9f ? kRight : kForward));
}

}  // namespace

float InverseLerp(float from, float to, float value) {
    return from != to ? Clamp01((value - from) / (to - from)) : 0.0f;
}

float Sign(float value) {
    return value >= 0.0f ? 1.0f : -1.0f;
}

bool Approximately(float a, float b) {
    const float tolerance = 1e-6f * std::max(std::abs(a), std::abs(b));
    // The small floor keeps the right side above zero; without it 0 would not equal 0.
    return std::abs(a - b) < std::max(tolerance, 8.0f * std::numeric_limits<float>::denorm_min());
}

float Repeat(float value, float length) {
    // Repeat(-30, 360) floors the quotient to -1 and gives 330. The clamp catches results that
    // rounding pushes just outside.
    return length != 0.0f ? Clamp(value - std::floor(value / length) * length, 0.0f, length) : 0.0f;
}

float PingPong(float value, float length) {
    // PingPong(7, 5) wraps to 7 within 10, lies 2 from the middle, and gives 3.
    return length - std::abs(Repeat(value, length * 2.0f) - length);
}

float DeltaAngle(float from, float to) {
    // From 350 to 10 is -340, which wraps to 20; from 10 to 350 wraps to 340 and becomes -20.
    const float turn = Repeat(to - from, 360.0f);
    return turn > 180.0f ? turn - 360.0f : turn;
}

int RoundToInt(float value) {
    return Saturate(std::nearbyint(value));
}

int FloorToInt(float value) {
    return Saturate(std::floor(value));
}

int CeilToInt(float value) {
    return Saturate(std::ceil(value));
}

Vec3 MoveTowards(Vec3 current, Vec3 target, float maxDelta) {
    const Vec3 gap = target - current;
    const float distance = glm::length(gap);
    // The zero test matters for a negative `maxDelta`, which steps away from the target and would
    // otherwise divide zero by zero.
    return distance == 0.0f || distance <= maxDelta ? target : current + gap / distance * maxDelta;
}

Vec3 Project(Vec3 vector, Vec3 onto) {
    const Vec3 direction = Normalized(onto);
    return direction * glm::dot(vector, direction);
}

Vec3 ProjectOnPlane(Vec3 vector, Vec3 normal) {
    return vector - Project(vector, normal);
}

float Angle(Vec3 from, Vec3 to) {
    const float sine = glm::length(glm::cross(from, to));
    const float cosine = glm::dot(from, to);
    // Both terms carry the same factor of the two lengths, so nothing needs normalizing, and atan2
    // stays accurate near 0 and 180, where an arc cosine does not.
    return sine == 0.0f && cosine == 0.0f ? 0.0f : std::atan2(sine, cosine) * kRadiansToDegrees;
}

float SignedAngle(Vec3 from, Vec3 to, Vec3 axis) {
    return Angle(from, to) * Sign(glm::dot(axis, glm::cross(from, to)));
}

Quat Euler(Vec3 angles) {
    const Vec3 half = angles * (0.5f * kDegreesToRadians);
    const Vec3 c = glm::cos(half);
    const Vec3 s = glm::sin(half);
    // The product of the three half-angle quaternions written out, w first.
    return {c.y * c.x * c.z + s.y * s.x * s.z, c.y * s.x * c.z + s.y * c.x * s.z,
            s.y * c.x * c.z - c.y * s.x * s.z, c.y * c.x * s.z - s.y * s.x * c.z};
}

Quat Euler(float pitch, float yaw, float roll) {
    return Euler({pitch, yaw, roll});
}

Vec3 EulerAngles(Quat rotation) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    const Vec3 forward = axes[2];
    // The horizontal part of forward is the cosine of the pitch and not negative, so pitch stays
    // within a quarter turn of level: Euler(100, 0, 0) reads back as about (80, 180, 180).
    const float level = std::hypot(forward.x, forward.z);

    Vec3 radians{std::atan2(-forward.y, level), 0.0f, 0.0f};
    if (level > 1e-4f) {
        radians.y = std::atan2(forward.x, forward.z);
        radians.z = std::atan2(axes[0].y, axes[1].y);
    } else {
        // Facing straight up or down, yaw and roll turn about one axis: yaw takes it all.
        radians.y = std::atan2(-axes[0].z, axes[0].x);
    }

    Vec3 degrees = radians * kRadiansToDegrees;
    for (int axis = 0; axis < 3; ++axis) {
        // Rounding noise just below zero must not read as a full turn.
        degrees[axis] = degrees[axis] < -1e-4f ? degrees[axis] + 360.0f : std::abs(degrees[axis]);
    }
    return degrees;
}

Quat AngleAxis(float angle, Vec3 axis) {
    const Vec3 unit = Normalized(axis);
    return unit != kZero ? glm::angleAxis(angle * kDegreesToRadians, unit) : kNoRotation;
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward);
    const Vec3 x = Normalized(glm::cross(up, z));
    // Zero when `up` is parallel to `forward` or `forward` is zero; for the latter FromToRotation
    // ends at no rotation.
    if (x == kZero) {
        return FromToRotation(kForward, z);
    }
    return glm::normalize(glm::quat_cast(glm::mat3(x, glm::cross(z, x), z)));
}

Quat FromToRotation(Vec3 from, Vec3 to) {
    const Vec3 a = Normalized(from);
    const Vec3 b = Normalized(to);
    const float cosine = glm::dot(a, b);
    // For opposite directions both the cross product and 1 + cosine vanish, leaving nothing to
    // normalize, so a half turn about some perpendicular is used.
    if (cosine < -0.999999f) {
        return AngleAxis(180.0f, AnyPerpendicular(a));
    }
    // Normalizing halves the angle without trigonometry: at 90 degrees w and the axis part are
    // both 1, which become the 0.707 of a 45 degree half angle.
    return glm::normalize(Quat(1.0f + cosine, glm::cross(a, b)));
}

float Angle(Quat from, Quat to) {
    const Quat turn = glm::conjugate(from) * to;
    const float sine = glm::length(Vec3(turn.x, turn.y, turn.z));
    // A quaternion and its negative are the same rotation; dropping the sign of w picks the
    // shorter turn, 0..180.
    return 2.0f * std::atan2(sine, std::abs(turn.w)) * kRadiansToDegrees;
}

Quat Lerp(Quat from, Quat to, float t) {
    const float share = Clamp01(t);
    // A negative dot product means `to` is on the far side, so it is negated to blend the short
    // way.
    return glm::normalize(from * (1.0f - share) + to * (share * Sign(glm::dot(from, to))));
}

Quat Slerp(Quat from, Quat to, float t) {
    return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

Quat RotateTowards(Quat from, Quat to, float maxAngle) {
    const float angle = Angle(from, to);
    // With 90 degrees to go and a `maxAngle` of 30, this is a Slerp by a third. A negative
    // `maxAngle` clamps to no movement, unlike in MoveTowards.
    return angle == 0.0f || angle <= maxAngle ? to : Slerp(from, to, maxAngle / angle);
}

}  // namespace engine
