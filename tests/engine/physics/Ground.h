/*
 * Gives the physics and navigation tests a floor written as YAML and a comparison of points that
 * allows for rounding.
 */
#pragma once

#include <gmock/gmock.h>

#include "engine/core/Math.h"

namespace test {

/// A wide floor whose top is at height 0.
inline constexpr const char* kFloor = R"(
name: Floor
layer: Floor
position: [0, -1, 0]
scale: [100, 2, 100]
components: [BoxCollider]
)";

// The tolerance is a distance, not a limit per axis, and a failure prints the actual point.
inline testing::AssertionResult Near(engine::Vec3 actual, engine::Vec3 expected,
                                     float tolerance = 0.002f) {
    if (glm::distance(actual, expected) <= tolerance) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure()
           << "it is (" << actual.x << ", " << actual.y << ", " << actual.z << ")";
}

}  // namespace test
