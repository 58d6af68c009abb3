/*
 * Fills a bar over a set time while a charge lasts. The event bus drives it: one event shows the
 * bar and starts a fresh fill, and either of two others stops the fill and hides the bar.
 */
#include "game/attack/ChargingProgressBar.h"

#include "engine/time/Time.h"
#include "foundation/events/EventManager.h"
#include "game/attack/PlayerAttackEvents.h"
#include "shell/views/FloatView.h"

namespace game {

void ChargingProgressBar::Describe(engine::Type<ChargingProgressBar>& type) {
    type.Field("_view", &ChargingProgressBar::_view);
    type.Field("_duration", &ChargingProgressBar::_duration);
}

void ChargingProgressBar::OnCreate() {
    using foundation::EventManager;
    using enum PlayerAttackEvents;
    _view->Disable();
    EventManager::Add("StartCharging", {this, &ChargingProgressBar::Show}).AddTo(_disposal);
    EventManager::Add(Recharged, {this, &ChargingProgressBar::Hide}).AddTo(_disposal);
    EventManager::Add(AttackEnded, {this, &ChargingProgressBar::Hide}).AddTo(_disposal);
}

void ChargingProgressBar::OnDestroy() {
    _disposal.Dispose();
}

void ChargingProgressBar::Show() {
    // A second start without a hide in between must not leave two fills writing to the same view.
    _routine.Stop();
    _routine = StartRoutine(Fill());
    _view->Enable();
}

void ChargingProgressBar::Hide() {
    _routine.Stop();
    _view->Disable();
}

engine::Routine ChargingProgressBar::Fill() {
    // A duration of zero skips the loop, so nothing is divided by it and the bar is full at once.
    for (float time = 0.0f; time < _duration;) {
        time += engine::Time::Delta();
        _view->SetValue(time / _duration);
        co_await engine::NextFrame();
    }
    _view->SetValue(1.0f);
}

}  // namespace game
