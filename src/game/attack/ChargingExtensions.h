#pragma once

#include "engine/core/Curve.h"
#include "engine/scene/Component.h"
#include "foundation/events/EventDisposal.h"

namespace game {

/// Something that PlayerAttackLogic tells when a charge starts and ends.
class PlayerChargingExtension : public engine::Component {
public:
    static void Describe(engine::Type<PlayerChargingExtension>& type);

    virtual void OnChargingStarted() = 0;
    virtual void OnChargingEnded() = 0;
};

/// The power that a charge has gathered. A tap gets the curve's value at one frame's time.
class PlayerAttackCharge : public PlayerChargingExtension {
public:
    static void Describe(engine::Type<PlayerAttackCharge>& type);

    void OnChargingStarted() override;
    /// Power keeps its value.
    void OnChargingEnded() override;
    void ResetValue() { Power = 0.0f; }

    float Power = 0.0f;

private:
    void OnEnable() override;
    void OnDisable() override;
    /// A global routine, which can outlive the charge.
    static engine::Routine Gather(engine::Ref<PlayerAttackCharge> charge);

    engine::Curve _powerCurve;  ///< Over seconds of charging.
    // These two have no effect.
    bool _clamp = true;
    engine::Vec2 _clampRange{0.0f, 1.0f};

    engine::RoutineHandle _routine;
    foundation::EventDisposal _disposal;
};

/// Light haptic pulses for as long as a charge lasts, the first at once.
class PlayerChargeVibration : public PlayerChargingExtension {
public:
    static void Describe(engine::Type<PlayerChargeVibration>& type);

    void OnChargingStarted() override;
    void OnChargingEnded() override { _vibrationRoutine.Stop(); }

private:
    engine::Routine Pulse() const;

    float _vibrationDelay = 0.1f;  ///< Seconds of game time.

    engine::RoutineHandle _vibrationRoutine;
};

}  // namespace game
