#pragma once

#include <vector>

#include "foundation/events/EventDisposal.h"
#include "foundation/timing/ExtendedComponent.h"

namespace engine {
class StateDrivenCamera;
}

namespace game {

class Glove;
class GunHolder;
class PlayerAttackCharge;
class PlayerChargingExtension;

/// Carries out each phase of an attack on both gloves, the charging extensions and the camera.
///
/// The gloves raise events that come back here before they return, so the order of the hands
/// matters: left first to prepare and start, right first to cast and reset.
class PlayerAttackLogic : public foundation::ExtendedComponent {
public:
    static void Describe(engine::Type<PlayerAttackLogic>& type);

    /// Whether a new attack may start. True at first.
    static bool AttackAllowed();
    static void SetAttackAllowed(bool allowed);
    /// Whether dragging may turn the player. False at first.
    static bool AttackCanMoved();
    static void SetAttackCanMoved(bool canMove);

    /// The hand that was pressed becomes the main one.
    void OnChargingStarted(bool isLeft);
    void OnAttackStarted();
    void OnAttacking();
    /// Allows attacks, and makes the other hand the main one.
    void OnAttackCompleted();

    /// Of the main hand.
    engine::Ref<Glove> GetActiveGlove() const;
    /// Has the camera follow the states of the main glove's animator.
    void UpdateCamera();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    engine::Ref<GunHolder> _leftHand;
    engine::Ref<GunHolder> _rightHand;
    engine::Ref<PlayerAttackCharge> _attackCharge;
    std::vector<engine::Ref<PlayerChargingExtension>> _chargingExtensions;
    engine::Ref<engine::StateDrivenCamera> _stateDrivenCamera;

    bool _rightHandIsMain = true;
    foundation::EventDisposal _disposal;
};

}  // namespace game
