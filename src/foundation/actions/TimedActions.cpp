/*
 * Three actions whose effect depends on time. One lets a timer lower the flag that blocks its next
 * firing, one hands its action to a delayed routine, and one holds the time scale at 0 while it
 * counts frames down.
 */
#include "foundation/actions/TimedActions.h"

#include "engine/time/Time.h"
#include "engine/time/Timers.h"
#include "foundation/timing/RoutineUtility.h"

namespace foundation {

void CooldownAction::Describe(engine::Type<CooldownAction>& type) {
    type.Extends<ActionBase>();
    type.Field("Delay", &CooldownAction::Delay);
    type.Field("_action", &CooldownAction::_action);
    type.Operation("ClearCooldown", &CooldownAction::ClearCooldown);
}

void CooldownAction::Fire() {
    if (_isInCooldown) {
        return;
    }
    FireIfSet(_action);
    // Raised only after the action has returned, so an action that throws starts no cooldown.
    _isInCooldown = true;
    _timers.Add(engine::Timers::After(Delay, {this, &CooldownAction::ClearCooldown}));
}

void DelayedAction::Describe(engine::Type<DelayedAction>& type) {
    type.Extends<ActionBase>();
    type.Field("_delay", &DelayedAction::_delay);
    type.Field("_action", &DelayedAction::_action);
    type.Operation("Clear", &DelayedAction::Clear);
}

void DelayedAction::Fire() {
    // Firing again replaces the handle but leaves the earlier run pending, so Clear reaches just
    // the latest.
    _pending = RoutineUtility::RunAfterSecondsDelay({this, [this] { FireIfSet(_action); }}, _delay);
}

void DelayedAction::Clear() {
    // Not through the dispatcher, which a stop while the program ends would bring back to life.
    std::exchange(_pending, {}).Stop();
}

void HitPauseAction::Describe(engine::Type<HitPauseAction>& type) {
    type.Extends<ActionBase>();
    type.Field("_framesToPause", &HitPauseAction::_framesToPause);
}

void HitPauseAction::Fire() {
    if (_framesToPause > 0 && IsActiveAndEnabled()) {
        engine::Time::SetScale(0.0f);
        // Firing during a pause starts the count afresh. With 5, the fifth OnFrame from here
        // restores the scale.
        _counter = _framesToPause;
    }
}

void HitPauseAction::OnFrame() {
    if (_counter <= 0) {
        return;
    }
    if (--_counter == 0) {
        engine::Time::SetScale(1.0f);
    }
}

void HitPauseAction::OnDisable() {
    // Tests for a running pause, so disabling an idle one leaves the time scale alone.
    if (std::exchange(_counter, 0) > 0) {
        engine::Time::SetScale(1.0f);
    }
}

}  // namespace foundation
