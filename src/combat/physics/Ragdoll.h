#pragma once

#include <vector>

#include "combat/physics/EntityPhysics.h"
#include "engine/data/Callbacks.h"
#include "engine/scene/Transform.h"

namespace combat {

/// Switches a group of jointed bodies between animated (kinematic, colliders off) and simulated.
class Ragdoll : public engine::Component {
public:
    struct Events {
        static void Describe(engine::Type<Events>& type);

        engine::Callbacks<> OnActivated;
        engine::Callbacks<> OnDeactivated;
    };

    static void Describe(engine::Type<Ragdoll>& type);

    /// The body that takes a death's impulse.
    engine::Ref<engine::RigidBody> CenterBody() const { return _centerBody; }

    /// True lets the bodies fall; false freezes them as they lie. The wired calls run every time,
    /// also when nothing changes.
    void SetIsActive(bool active);
    /// Switches off, and puts this object and all below it back where they were when it was
    /// created.
    void Reset();
    void ResetVelocity();

    /// One body's share of the mass.
    float CalculateMass() const;
    void SetMass(float mass);

private:
    struct BonesInfo {
        engine::Ref<engine::Transform> Bone;
        engine::Vec3 StartLocalPosition;
        engine::Quat StartLocalRotation;
    };

    void OnCreate() override;

    void RecordPose(engine::Transform& bone);

    float _mass = 0.0f;  ///< Kilograms in all, shared equally.
    engine::Ref<EntityPhysics> _physics;
    engine::Ref<engine::RigidBody> _centerBody;
    bool _enableOnCreate = false;
    Events _events;
    std::vector<BonesInfo> _bonesInfo;  ///< Parents before their children.
};

}  // namespace combat
