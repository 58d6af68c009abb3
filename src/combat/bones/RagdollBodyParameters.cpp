/*
 * Describes ragdoll settings down to the single joint limit, fills a new asset with default
 * entries and looks an entry up by bone. Entries are matched by their type field and not by
 * position, so their order matters only between duplicates. RagdollHandler calls Find for each of
 * its bones.
 */
#include "combat/bones/RagdollBodyParameters.h"

#include <algorithm>

namespace combat {

void LimitSettings::Describe(engine::Type<LimitSettings>& type) {
    type.Namespace("Misc.Entities.Ragdoll");
    type.Field("limit", &LimitSettings::limit);
    type.Field("bounciness", &LimitSettings::bounciness);
    type.Field("contactDistance", &LimitSettings::contactDistance);
}

void RagdollBoneParameters::Describe(engine::Type<RagdollBoneParameters>& type) {
    type.Namespace("Misc.Entities.Ragdoll");
    type.Field("type", &RagdollBoneParameters::type);
    type.Field("mass", &RagdollBoneParameters::mass);
    type.Field("drag", &RagdollBoneParameters::drag);
    type.Field("angularDrag", &RagdollBoneParameters::angularDrag);
    type.Field("useGravity", &RagdollBoneParameters::useGravity);
    type.Field("physicsMaterial", &RagdollBoneParameters::physicsMaterial);
    type.Field("lowTwist", &RagdollBoneParameters::lowTwist);
    type.Field("highTwist", &RagdollBoneParameters::highTwist);
    type.Field("swing1", &RagdollBoneParameters::swing1);
    type.Field("swing2", &RagdollBoneParameters::swing2);
}

void RagdollBodyParameters::Describe(engine::Type<RagdollBodyParameters>& type) {
    type.Namespace("Misc.Entities.Ragdoll");
    type.Field("data", &RagdollBodyParameters::data);
}

RagdollBodyParameters::RagdollBodyParameters() {
    for (const engine::EnumMember& member : engine::EnumMembers<BoneType>()) {
        const auto bone = static_cast<BoneType>(member.value);
        // Thirteen bone types less the two feet leave eleven entries, which differ in type alone.
        // At the default 3.125 kilograms each, a new ragdoll weighs 34.375 kilograms.
        if (bone != BoneType::LeftFoot && bone != BoneType::RightFoot) {
            data.push_back({.type = bone});
        }
    }
}

const RagdollBoneParameters* RagdollBodyParameters::Find(BoneType bone) const {
    // Searches from the front, so a later duplicate has no effect. The result points into the
    // storage of data, and adding or removing entries can leave it dangling.
    const auto found = std::ranges::find(data, bone, &RagdollBoneParameters::type);
    return found != data.end() ? &*found : nullptr;
}

}  // namespace combat
