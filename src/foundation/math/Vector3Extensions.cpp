/*
 * Geometry on 3D vectors: averages, turns, angles, nearest points, closest approach of two lines,
 * and throws. The line forms of NearestPoint and NearestPointStrict share one projection, and the
 * strict one then clamps it to the segment. Results depend on the arguments alone, except that
 * RandomDirection draws from the engine's random source and CalculateVelocity reads the current
 * gravity.
 */
#include "foundation/math/Vector3Extensions.h"

#include <limits>
#include <numeric>

#include "engine/core/Random.h"
#include "engine/physics/Physics.h"

namespace foundation {
namespace {

using engine::Vec3;

// No positive float is smaller, so a value of zero or more that is below this is exactly zero.
constexpr float kTiniest = std::numeric_limits<float>::denorm_min();

/// Turns evenly, while the length changes evenly.
Vec3 Slerp(Vec3 from, Vec3 to, float t) {
    const Vec3 start = engine::Normalized(from);
    // A zero vector has no direction to turn from, so it is blended in a straight line.
    if (start == engine::kZero) {
        return engine::Lerp(from, to, t);
    }
    // Direction and length are blended apart: the rotation turns the unit vector, and the length
    // is put back on afterwards.
    const engine::Quat turn =
        engine::Slerp(engine::kNoRotation, engine::FromToRotation(from, to), t);
    return turn * start * engine::Lerp(glm::length(from), glm::length(to), t);
}

Vec3 GroundDirection(float angleFromX) {
    const float radians = angleFromX * engine::kDegreesToRadians;
    return {std::cos(radians), 0.0f, std::sin(radians)};
}

/// How far from `start` along `direction` the point lies; not a number without a direction.
float DistanceAlong(Vec3 start, Vec3 direction, Vec3 point) {
    return glm::dot(point - start, direction) / engine::SqrLength(direction);
}

}  // namespace

Vec3 Vector3Extensions::Center(std::span<const Vec3> points) {
    // An empty span divides zero by zero, so the result is not a number.
    return std::accumulate(points.begin(), points.end(), engine::kZero) /
           static_cast<float>(points.size());
}

Vec3 Vector3Extensions::ProjectOntoPlane(Vec3 vector, Vec3 planeNormal) {
    return engine::ProjectOnPlane(vector, planeNormal);
}

Vec3 Vector3Extensions::Vector3Normal(Vec3 vec1, Vec3 vec2, Vec3 vec3) {
    // The order of the factors sets the side: (0,0,0), (1,0,0), (0,0,1) gives (0,1,0). The length
    // is twice the triangle's area.
    return glm::cross(vec3 - vec1, vec2 - vec1);
}

Vec3 Vector3Extensions::Sinerp(Vec3 from, Vec3 to, float value) {
    return engine::Lerp(from, to, std::sin(value * engine::kPi * 0.5f));
}

Vec3 Vector3Extensions::RandomDirection(float spread, Vec3 forward) {
    // `forward` need not be a unit vector: the length moves from its own towards 1 as the spread
    // grows.
    return Slerp(forward, engine::Random().OnUnitSphere(), spread);
}

float Vector3Extensions::AngleAroundAxis(Vec3 direction1, Vec3 direction2, Vec3 axis) {
    // Flattening both directions onto the plane across the axis leaves only the turn around it.
    return engine::SignedAngle(ProjectOntoPlane(direction1, axis),
                               ProjectOntoPlane(direction2, axis), axis);
}

float Vector3Extensions::GetAngleFromVectorFloat(Vec3 direction) {
    const Vec3 unit = engine::Normalized(direction);
    const float angle = std::atan2(unit.y, unit.x) * engine::kRadiansToDegrees;
    // The arc tangent gives -180..180, so -90 becomes 270.
    return angle < 0.0f ? angle + 360.0f : angle;
}

Vec3 Vector3Extensions::GetVectorFromAngle(float angle) {
    // The quarter turn makes 0 point along z; a growing angle then turns towards negative x, which
    // 90 reaches.
    return GroundDirection(angle + 90.0f);
}

Vec3 Vector3Extensions::GetVectorFromAngleInt(int angle) {
    return GroundDirection(static_cast<float>(angle));
}

float Vector3Extensions::SqrLineDistance(Vec3 point, Vec3 lineP1, Vec3 lineP2, int& closestPoint) {
    const Vec3 line = lineP2 - lineP1;
    // This is the distance along the line times the line's length, so it is compared with the
    // squared length, and no root is needed. On a line of length 4, a point 1 along gives 4 of 16,
    // a quarter of the way. Two equal points give 0 and end at kAtStart, before the division.
    const float along = glm::dot(point - lineP1, line);
    if (along <= 0.0f) {
        closestPoint = kAtStart;
        return SqrDistance(point, lineP1);
    }
    const float sqrLength = engine::SqrLength(line);
    if (along >= sqrLength) {
        closestPoint = kAtEnd;
        return SqrDistance(point, lineP2);
    }
    closestPoint = kBetween;
    return SqrDistance(point, lineP1 + line * along / sqrLength);
}

Vec3 Vector3Extensions::NearestPoint(Vec3 lineStart, Vec3 lineEnd, Vec3 point) {
    const Vec3 direction = engine::Normalized(lineEnd - lineStart);
    return lineStart + direction * DistanceAlong(lineStart, direction, point);
}

Vec3 Vector3Extensions::NearestPointStrict(Vec3 lineStart, Vec3 lineEnd, Vec3 point) {
    const Vec3 direction = engine::Normalized(lineEnd - lineStart);
    const float along = DistanceAlong(lineStart, direction, point);
    // The direction has unit length, so `along` is a distance and the segment's length is its
    // upper limit.
    return lineStart + direction * engine::Clamp(along, 0.0f, glm::distance(lineStart, lineEnd));
}

Vec3 Vector3Extensions::NearestPoint(std::span<const Vec3> points, Vec3 targetPoint) {
    float least = std::numeric_limits<float>::infinity();
    for (const Vec3& point : points) {
        least = std::min(least, SqrDistance(point, targetPoint));
    }
    // A second pass is needed because the least distance is known only after the first; it then
    // takes the earliest point that matches but for rounding.
    for (const Vec3& point : points) {
        if (engine::Approximately(SqrDistance(point, targetPoint), least)) {
            return point;
        }
    }
    return engine::kZero;
}

bool Vector3Extensions::CalculateLineLineIntersection(Vec3 line1Point1, Vec3 line1Point2,
                                                      Vec3 line2Point1, Vec3 line2Point2,
                                                      Vec3& resultSegmentPoint1,
                                                      Vec3& resultSegmentPoint2) {
    // Set before the early return, so that the outputs are defined on failure too.
    resultSegmentPoint1 = engine::kZero;
    resultSegmentPoint2 = engine::kZero;
    const Vec3 line1 = line1Point2 - line1Point1;
    const Vec3 line2 = line2Point2 - line2Point1;
    const float sqrLength1 = engine::SqrLength(line1);
    const float sqrLength2 = engine::SqrLength(line2);
    const float alignment = glm::dot(line2, line1);
    // Zero when the lines are parallel, as the squared dot product then equals the product of the
    // squared lengths.
    const float denominator = sqrLength1 * sqrLength2 - alignment * alignment;
    if (std::min({sqrLength1, sqrLength2, std::abs(denominator)}) < kTiniest) {
        return false;
    }
    const Vec3 offset = line1Point1 - line2Point1;
    const float offsetOn1 = glm::dot(offset, line1);
    const float offsetOn2 = glm::dot(offset, line2);
    // Both are shares of their own line's vector, not distances. For (0,0,0)-(2,0,0) and
    // (1,1,-1)-(1,1,1) the denominator is 16 and both shares are 0.5, giving (1,0,0) and (1,1,0).
    const float along1 = (offsetOn2 * alignment - offsetOn1 * sqrLength2) / denominator;
    const float along2 = (offsetOn2 + alignment * along1) / sqrLength2;
    resultSegmentPoint1 = line1Point1 + along1 * line1;
    resultSegmentPoint2 = line2Point1 + along2 * line2;
    return true;
}

Vec3 Vector3Extensions::CalculateVelocity(Vec3 from, Vec3 to, float angle) {
    const Vec3 planar = TopDown(to - from);
    const float distance = glm::length(planar);
    const float radians = angle * engine::kDegreesToRadians;
    const float slope = std::tan(radians);
    // Turns the height difference into extra ground distance; for a level target it adds nothing.
    const float reach = distance + (to.y - from.y) / slope;
    const float gravity = glm::length(engine::Physics::Gravity());
    // The range formula solved for speed: 10 away at 45 degrees under a gravity of 10 gives 10. A
    // negative reach makes the root not a number, which is what IsNaN is there to find.
    const float speed = std::sqrt(reach * gravity / std::sin(2.0f * radians));
    // A rise of distance * slope over the ground distance gives the direction its launch angle.
    return engine::Normalized(Vec3(planar.x, distance * slope, planar.z)) * speed;
}

}  // namespace foundation
