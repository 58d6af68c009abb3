/*
 * Compares math helpers with results worked out beforehand. Scalar, comparison and vector formulas
 * stand in tables, whose rows are computed as the table is built and then checked in a loop that
 * prints the failing expression. Functions with output parameters are called directly, and a throw
 * is checked by following its flight.
 */
#include <cmath>
#include <limits>

#include <gmock/gmock.h>

#include "engine/physics/Physics.h"
#include "foundation/math/Mathff.h"
#include "support/World.h"

namespace foundation {
namespace {

using engine::Vec2;
using engine::Vec3;

/// A case that names itself by its expression.
#define CASE(expression, expected) \
    { #expression, expression, expected }

template <class T>
struct Case {
    const char* expression;
    T actual;
    T expected;
};

TEST(Maths, ScalarFormulas) {
    // Some rows leave the range to check clamping: InverseLerp(10, 0, -5) would be 1.5 and gives
    // 1. SmoothStep at 0.25 is 3 / 16 - 2 / 64 = 0.15625, times 32 is 5. Clerp takes the short way
    // round without wrapping, so 350 and 10 meet at 360. RoundTo sends a half to the even
    // neighbour, 2.5 to 2 but 3.5 to 4.
    const Case<float> cases[] = {
        CASE(Mathff::Lerp(0, 10, 1.5f), 10),
        CASE(Mathff::LerpUnclamped(0, 10, 1.5f), 15),
        CASE(Mathff::InverseLerp(10, 0, -5), 1),
        CASE(Mathff::InverseLerp(10, 0, 15), 0),
        CASE(Mathff::InverseLerp(0, 10, 2.5f), 0.25f),
        CASE(Mathff::SmoothStep(0, 32, 0.25f), 5),
        CASE(Mathff::SmoothStep(0, 32, 2), 32),
        CASE(Mathff::SuperLerp(0, 100, 10, 20, 25), 100),
        CASE(Mathff::SuperLerp(0, 100, 20, 10, 25), 0),
        CASE(Mathff::Sinerp(0, 2, 1.0f / 3), 1),
        CASE(Mathff::Coserp(0, 2, 2.0f / 3), 1),
        CASE(Mathff::Berp(0, 1, 0.6f), 1.0821f),
        CASE(Mathff::Bounce(0.5f), 0.5f),
        CASE(Mathff::Clerp(350, 10, 0.5f), 360),
        CASE(Mathff::Clerp(10, 350, 0.5f), 0),
        CASE(Mathff::GaussFalloff(0, 1), 0.9428f),
        CASE(Mathff::RoundTo(2.5f, 1), 2),
        CASE(Mathff::RoundTo(3.5f, 1), 4),
        CASE(Mathff::RoundUpTo(7, 5), 10),
        CASE(Mathff::GetPointQuadratic(0.5f, 0.0f, 4.0f, 8.0f), 4),
        CASE(Mathff::GetPointCubic(0.5f, 0.0f, 8.0f, 16.0f, 8.0f), 10),
        CASE(Mathff::GetAngleFromVectorFloat(engine::kDown), 270),
        CASE(Mathff::AngleAroundAxis({0, 5, 1}, {-1, -2, 0}, engine::kUp), -90),
    };
    for (const auto& [expression, actual, expected] : cases) {
        EXPECT_NEAR(actual, expected, 1e-3f) << expression;
    }
}

TEST(Maths, ApproximatelyAllowsOnlyRoundingAndTheTiniestDenormals) {
    constexpr float kTiniest = std::numeric_limits<float>::denorm_min();
    // Near zero a difference has to stay below eight of the tiniest steps: 7 pass, 8 do not. At
    // 1e6 the limit is 1, so 0.9375 passes. Infinity minus itself is NaN, and no comparison with
    // NaN holds.
    const Case<bool> cases[] = {
        CASE(Mathff::Approximately(0, 0), true),
        CASE(Mathff::Approximately(0, -0.0f), true),
        CASE(Mathff::Approximately(kTiniest, 0), true),
        CASE(Mathff::Approximately(0, 7 * kTiniest), true),
        CASE(Mathff::Approximately(8 * kTiniest, 0), false),
        CASE(Mathff::Approximately(1e-39f, 0), false),
        CASE(Mathff::Approximately(-1e-39f, -1e-39f), true),
        CASE(Mathff::Approximately(1e6f, 999999.0625f), true),
        // Apart by exactly the tolerance, a millionth of the larger.
        CASE(Mathff::Approximately(999999, 1e6f), false),
        CASE(Mathff::Approximately(-1e6f, -999999), false),
        CASE(Mathff::Approximately(1, 1.0001f), false),
        CASE(Mathff::Approximately(INFINITY, INFINITY), false),
        CASE(Mathff::Approximately(NAN, NAN), false),
    };
    for (const auto& [expression, actual, expected] : cases) {
        EXPECT_EQ(actual, expected) << expression;
    }
}

TEST(Maths, VectorFormulas) {
    test::World world;
    const Vec3 o;
    const Vec3 x2(2, 0, 0);
    const std::vector<Vec3> points{{5, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    // NearestPoint follows the endless line to (3, 0, 0), while the strict one stops at the end
    // (2, 0, 0). Of two points equally far away the first wins, and an empty list gives zero.
    // Rounding by 50 turns 20, -40 and 80 into 0, -50, read as 310, and 100.
    const Case<Vec3> cases[] = {
        CASE(Mathff::NearestPoint(o, x2, {3, 1, 0}), Vec3(3, 0, 0)),
        CASE(Mathff::NearestPointStrict(o, x2, Vec3(3, 1, 0)), x2),
        CASE(Vec3(Mathff::NearestPointStrict(Vec2(1, 1), Vec2(), Vec2(2, 0)), 0), engine::kRight),
        CASE(Vector3Extensions::NearestPoint(points, o), points[1]),
        CASE(Vector3Extensions::NearestPoint({}, x2), o),
        CASE(Mathff::FindPointInLineAtDistance(o, x2, 5), Vec3(5, 0, 0)),
        CASE(Mathff::Vector3Normal(o, engine::kRight, engine::kForward), engine::kUp),
        CASE(Mathff::GetVectorFromAngle(0), engine::kForward),
        CASE(Mathff::GetVectorFromAngleInt(0), engine::kRight),
        CASE(Mathff::RandomDirection(0, x2), x2),
        CASE(Vector3Extensions::TopDown(Vec2(1, 2)), Vec3(1, 0, 2)),
        CASE(engine::EulerAngles(Mathff::RoundTo(engine::Euler(20, -40, 80), 50)),
             Vec3(0, 310, 100)),
    };
    for (const auto& [expression, actual, expected] : cases) {
        EXPECT_LT(glm::distance(actual, expected), 1e-3f) << expression;
    }
}

TEST(Maths, LinesAndTriangles) {
    Vec3 on1;
    Vec3 on2;
    // The lines have no ends: both closest points lie outside the pairs that define them.
    EXPECT_TRUE(
        Mathff::CalculateLineLineIntersection({}, {1, 0, 0}, {3, 1, 5}, {3, 1, 7}, on1, on2));
    EXPECT_EQ(on1, Vec3(3, 0, 0));
    EXPECT_EQ(on2, Vec3(3, 1, 0));
    EXPECT_FALSE(
        Mathff::CalculateLineLineIntersection({}, {1, 0, 0}, {0, 1, 0}, {2, 1, 0}, on1, on2));
    // For parallel lines the earlier result is overwritten with zero.
    EXPECT_EQ(on1, Vec3());

    // The code is 1 before the start, 4 within the segment and 2 past its end. Distances are
    // squared: from x 4 it is 2 * 2 + 1 = 5.
    for (const auto& [x, where, distance] :
         {std::tuple(-1.0f, 1, 2.0f), {1.0f, 4, 1.0f}, {4.0f, 2, 5.0f}}) {
        int found = 0;
        EXPECT_EQ(Mathff::SqrLineDistance({x, 1, 0}, {}, {2, 0, 0}, found), distance);
        EXPECT_EQ(found, where);
    }

    for (const auto& [point, inside] :
         {std::pair(Vec2(1, 1), true), {{0, 0}, true}, {{2, 1}, false}}) {
        // A corner counts as inside, and the second call reverses the winding, which must not
        // matter.
        EXPECT_EQ(Mathff::IsPointInTriangle(point, {0, 0}, {2, 0}, {0, 2}), inside);
        EXPECT_EQ(Mathff::IsPointInTriangle(point, {0, 0}, {0, 2}, {2, 0}), inside);
    }
}

TEST(Maths, AThrowReachesALevelTargetOrIsNotANumber) {
    test::World world;
    const Vec3 velocity = Mathff::CalculateVelocity({1, 2, 3}, {1, 2, 13}, 30);
    // On level ground the flight lasts 2 * vy / g, and the way covered in that time must be the
    // distance of 10.
    const float flight = 2.0f * velocity.y / -engine::Physics::Gravity().y;
    EXPECT_NEAR(velocity.z * flight, 10.0f, 1e-3f);
    // For 11 down and 10 across at 45 the result is NaN, not a velocity, so a caller has to test
    // for it.
    EXPECT_TRUE(Mathff::IsNaN(Mathff::CalculateVelocity({}, {0, -11, 10}, 45)));
}

}  // namespace
}  // namespace foundation
