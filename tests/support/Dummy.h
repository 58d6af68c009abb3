#pragma once

#include <span>
#include <string>

#include "engine/core/Math.h"

namespace test {

/// One of the eleven limbs of a plain ragdoll: an upright capsule, jointed to its parent at
/// `pivot`.
struct DummyLimb {
    const char* name;
    int parent;  ///< A place in the list; -1 for the hips.
    engine::Vec3 pivot;
    float length;  ///< Upwards from the pivot; below zero it hangs.
    float radius;
    float lowTwist;
    float highTwist;
    float swing;
};

inline constexpr float kDummyLimbMass = 3.0f;

/// Parents before their children.
std::span<const DummyLimb> DummyLimbs();

/// The template of that ragdoll, its limbs nested and dynamic, standing on the origin.
std::string DummyTemplate();

}  // namespace test
