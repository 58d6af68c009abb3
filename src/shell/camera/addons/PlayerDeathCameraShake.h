#pragma once

#include "engine/camera/CameraNoise.h"
#include "engine/core/Curve.h"
#include "foundation/events/EventDisposal.h"

namespace shell {

/// Shakes the virtual camera on this object from "StartShake" until its curve ends, or "StopShake"
/// or "EndGame" comes. It always leaves the camera still.
class PlayerDeathCameraShake : public engine::Component {
public:
    static void Describe(engine::Type<PlayerDeathCameraShake>& type);

    /// Starts over when it is already shaking.
    void StartShake();
    void StopShake();

private:
    void OnCreate() override;
    void OnDestroy() override { _eventDisposal.Dispose(); }

    engine::Routine Shake();

    engine::Curve _ampliduteByRealTime;  ///< The noise's gain over seconds of real time.
    engine::Ref<engine::CameraNoise> _noise;
    engine::RoutineHandle _shakeRoutine;
    foundation::EventDisposal _eventDisposal;
};

}  // namespace shell
