/*
 * Turns a fixed table of limbs into the template text of a ragdoll. DummyTemplate asks for the
 * limbs without a parent, and ChildrenOf calls itself for each limb it writes, so the nesting of
 * the text follows the parent numbers of the table.
 */
#include "support/Dummy.h"

#include <array>

#include <fmt/core.h>

namespace test {

namespace {

// Parents are places in this table, so a row put in between shifts the numbers after it. Pivots
// are measured from the ragdoll's origin, not from the parent.
constexpr std::array<DummyLimb, 11> kLimbs{{
    {"Hips", -1, {0.0f, 0.88f, 0.0f}, 0.28f, 0.13f, 0.0f, 0.0f, 0.0f},
    {"Chest", 0, {0.0f, 1.15f, 0.0f}, 0.38f, 0.15f, -20.0f, 40.0f, 20.0f},
    {"Head", 1, {0.0f, 1.55f, 0.0f}, 0.26f, 0.12f, -30.0f, 40.0f, 30.0f},
    {"LeftArm", 1, {-0.24f, 1.48f, 0.0f}, -0.3f, 0.06f, -120.0f, 40.0f, 60.0f},
    {"LeftForearm", 3, {-0.24f, 1.18f, 0.0f}, -0.34f, 0.05f, -120.0f, 0.0f, 5.0f},
    {"RightArm", 1, {0.24f, 1.48f, 0.0f}, -0.3f, 0.06f, -120.0f, 40.0f, 60.0f},
    {"RightForearm", 5, {0.24f, 1.18f, 0.0f}, -0.34f, 0.05f, -120.0f, 0.0f, 5.0f},
    {"LeftThigh", 0, {-0.1f, 0.9f, 0.0f}, -0.42f, 0.08f, -80.0f, 20.0f, 30.0f},
    {"LeftShin", 7, {-0.1f, 0.48f, 0.0f}, -0.48f, 0.07f, 0.0f, 120.0f, 0.0f},
    {"RightThigh", 0, {0.1f, 0.9f, 0.0f}, -0.42f, 0.08f, -80.0f, 20.0f, 30.0f},
    {"RightShin", 9, {0.1f, 0.48f, 0.0f}, -0.48f, 0.07f, 0.0f, 120.0f, 0.0f},
}};

/// The objects of the limbs that hang on that one.
std::string ChildrenOf(int parent) {
    std::string text;
    for (int index = 0; const DummyLimb& limb : kLimbs) {
        if (const int self = index++; limb.parent == parent) {
            // A template position is relative to the parent: the chest sits 1.15 - 0.88 = 0.27
            // above the hips. The hips have no parent to look up.
            const engine::Vec3 at =
                limb.pivot - (parent < 0 ? engine::kZero : kLimbs[parent].pivot);
            const std::string joint = fmt::format(
                "{{CharacterJoint: {{connectedBody: .., lowTwistLimit: {0}, highTwistLimit: {1}, "
                "swing1Limit: {2}, swing2Limit: {2}}}}}",
                limb.lowTwist, limb.highTwist, limb.swing);
            // The capsule's centre is half the signed length from the pivot: an arm of -0.3 has it
            // at -0.15, with height 0.3. The hips get no joint, and YAML allows the commas left
            // over.
            text += fmt::format(
                "{{name: {}, position: [{}, {}, {}], components: [{{RigidBody: {{mass: {}}}}}, "
                "{{CapsuleCollider: {{center: [0, {}, 0], radius: {}, height: {}}}}}, {}], "
                "children: [{}]}},",
                limb.name, at.x, at.y, at.z, kDummyLimbMass, limb.length / 2.0f, limb.radius,
                std::abs(limb.length), parent < 0 ? "" : joint, ChildrenOf(self));
        }
    }
    return text;
}

}  // namespace

std::span<const DummyLimb> DummyLimbs() {
    return kLimbs;
}

std::string DummyTemplate() {
    return fmt::format("{{name: Dummy, layer: Ragdoll, children: [{}]}}", ChildrenOf(-1));
}

}  // namespace test
