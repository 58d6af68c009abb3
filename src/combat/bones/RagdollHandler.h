#pragma once

#include <vector>

#include "combat/bones/Bone.h"

namespace combat {

/// Switches all or some bones between animated and simulated. Bones with no body are passed over.
class RagdollHandler : public engine::Component {
public:
    static void Describe(engine::Type<RagdollHandler>& type);

    /// A bone that has no entry keeps its settings.
    void SetParameters(engine::Ref<RagdollBodyParameters> parameters);

    // Both give every bone back the constraints that it started with.
    void ActivateAll() { SetAllKinematic(false); }
    void DeactivateAll() { SetAllKinematic(true); }

    /// Simulates those bones and animates the others.
    void ActivateAny(const std::vector<BoneType>& elements);
    /// Simulates every bone, but lets only those turn.
    void ActivateAnyRotate(const std::vector<BoneType>& elements);

    std::vector<engine::Ref<Bone>> bones;

private:
    void SetAllKinematic(bool kinematic);

    engine::Ref<RagdollBodyParameters> _parameters;
};

}  // namespace combat
