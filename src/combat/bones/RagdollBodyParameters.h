#pragma once

#include <vector>

#include "engine/data/Asset.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/PhysicsMaterial.h"

namespace combat {

enum class BoneType {
    Pelvis,
    LeftHips,
    LeftKnee,
    LeftFoot,
    RightHips,
    RightKnee,
    RightFoot,
    LeftArm,
    LeftElbow,
    RightArm,
    RightElbow,
    MiddleSpine,
    Head,
};
ENGINE_ENUM_NAMES(BoneType, Pelvis, LeftHips, LeftKnee, LeftFoot, RightHips, RightKnee, RightFoot,
                  LeftArm, LeftElbow, RightArm, RightElbow, MiddleSpine, Head)

/// One end of a joint's range, in the units of engine::JointLimit.
struct LimitSettings {
    static void Describe(engine::Type<LimitSettings>& type);

    engine::JointLimit Get() const { return {limit, bounciness, contactDistance}; }

    float limit = 0.0f;
    float bounciness = 0.0f;
    float contactDistance = 0.0f;
};

/// The settings of one bone's body, collider and joint.
struct RagdollBoneParameters {
    static void Describe(engine::Type<RagdollBoneParameters>& type);

    BoneType type = BoneType::Pelvis;
    float mass = 3.125f;  ///< Kilograms.
    float drag = 0.0f;
    float angularDrag = 0.05f;
    bool useGravity = true;
    engine::Ref<engine::PhysicsMaterial> physicsMaterial;
    LimitSettings lowTwist;
    LimitSettings highTwist;
    LimitSettings swing1;
    LimitSettings swing2;
};

/// The settings of a whole ragdoll. A new one has an entry for every bone but the feet.
class RagdollBodyParameters : public engine::Asset {
public:
    static void Describe(engine::Type<RagdollBodyParameters>& type);

    RagdollBodyParameters();

    /// The first entry for that bone, or null. For use within one call.
    const RagdollBoneParameters* Find(BoneType bone) const;

    std::vector<RagdollBoneParameters> data;
};

}  // namespace combat
