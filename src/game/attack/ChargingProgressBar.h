#pragma once

#include "engine/scene/Component.h"
#include "foundation/events/EventDisposal.h"

namespace shell {
class DirectionalFloatView;
}

namespace game {

/// A bar that fills while a press is held.
class ChargingProgressBar : public engine::Component {
public:
    static void Describe(engine::Type<ChargingProgressBar>& type);

private:
    void OnCreate() override;
    void OnDestroy() override;
    void Show();
    void Hide();
    engine::Routine Fill();

    engine::Ref<shell::DirectionalFloatView> _view;
    float _duration = 0.0f;  ///< Seconds of game time to fill.

    engine::RoutineHandle _routine;
    foundation::EventDisposal _disposal;
};

}  // namespace game
