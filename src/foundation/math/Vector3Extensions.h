#pragma once

#include <span>

#include "engine/core/Math.h"

namespace foundation {

/// Nothing here throws: degenerate arguments give infinities or not-a-number, which IsNaN finds.
class Vector3Extensions {
public:
    using Vec3 = engine::Vec3;

    // Where on a segment SqrLineDistance found the nearest point.
    static constexpr int kAtStart = 1;
    static constexpr int kAtEnd = 2;
    static constexpr int kBetween = 4;

    /// On the ground plane.
    static Vec3 TopDown(Vec3 vector) { return {vector.x, 0.0f, vector.z}; }
    static Vec3 TopDown(engine::Vec2 vector) { return {vector.x, 0.0f, vector.y}; }

    static float SqrDistance(Vec3 first, Vec3 second) { return engine::SqrLength(second - first); }
    static float DistanceX(Vec3 from, Vec3 to) { return std::abs(to.x - from.x); }
    static float DistanceY(Vec3 from, Vec3 to) { return std::abs(to.y - from.y); }
    static float DistanceZ(Vec3 from, Vec3 to) { return std::abs(to.z - from.z); }

    static Vec3 MidPoint(Vec3 first, Vec3 second) { return (first + second) * 0.5f; }
    static Vec3 Center(Vec3 first, Vec3 second) { return MidPoint(first, second); }
    static Vec3 Center(std::span<const Vec3> points);

    static Vec3 Abs(Vec3 vector) { return glm::abs(vector); }
    /// Of the product of the components, so also true for a zero beside an infinity.
    static bool IsNaN(Vec3 vector) { return std::isnan(vector.x * vector.y * vector.z); }

    static Vec3 ProjectOntoPlane(Vec3 vector, Vec3 planeNormal);
    /// Of the triangle; not a unit vector.
    static Vec3 Vector3Normal(Vec3 vec1, Vec3 vec2, Vec3 vec3);
    /// Eases out.
    static Vec3 Sinerp(Vec3 from, Vec3 to, float value);
    /// `forward` for a spread of 0, any direction for 1.
    static Vec3 RandomDirection(float spread, Vec3 forward);

    /// The signed angle between the directions as seen along the axis.
    static float AngleAroundAxis(Vec3 direction1, Vec3 direction2, Vec3 axis);
    /// In the x-y plane, from x towards y, in 0..360.
    static float GetAngleFromVectorFloat(Vec3 direction);
    /// On the ground plane; 0 is along z.
    static Vec3 GetVectorFromAngle(float angle);
    /// On the ground plane; 0 is along x.
    static Vec3 GetVectorFromAngleInt(int angle);

    /// The squared distance to a segment. `closestPoint` gets kAtStart, kAtEnd or kBetween.
    static float SqrLineDistance(Vec3 point, Vec3 lineP1, Vec3 lineP2, int& closestPoint);
    /// On the endless line through the two points.
    static Vec3 NearestPoint(Vec3 lineStart, Vec3 lineEnd, Vec3 point);
    /// On the segment between them.
    static Vec3 NearestPointStrict(Vec3 lineStart, Vec3 lineEnd, Vec3 point);
    /// The earliest of those that are nearest but for rounding; zero when there are none.
    static Vec3 NearestPoint(std::span<const Vec3> points, Vec3 targetPoint);

    /// Where two endless lines come closest. False, with zeros, when they are parallel or one is
    /// only a point.
    static bool CalculateLineLineIntersection(Vec3 line1Point1, Vec3 line1Point2, Vec3 line2Point1,
                                              Vec3 line2Point2, Vec3& resultSegmentPoint1,
                                              Vec3& resultSegmentPoint2);

    /// The velocity that throws a body at `to`, `angle` degrees above the horizontal; test it with
    /// IsNaN. Exact for a level target only: the height enters linearly, and throws are tuned to
    /// that.
    static Vec3 CalculateVelocity(Vec3 from, Vec3 to, float angle);
};

}  // namespace foundation
