/*
 * Counts presses that arrive while attacks are allowed and raises an event when enough have come
 * in. It listens between OnEnable and OnDisable, and a delayed ResetCount doubles as the pause
 * between two events.
 */
#include "game/input/HoldNotificationLogic.h"

#include "foundation/events/EventManager.h"
#include "foundation/timing/RoutineUtility.h"
#include "game/attack/PlayerAttackLogic.h"
#include "game/input/InputEvents.h"

namespace game {

using foundation::EventManager;

void HoldNotificationLogic::Describe(engine::Type<HoldNotificationLogic>& type) {
    type.Field("_requiredCount", &HoldNotificationLogic::_requiredCount);
    type.Field("_resetTime", &HoldNotificationLogic::_resetTime);
}

void HoldNotificationLogic::OnEnable() {
    EventManager::Add<engine::Vec2>(InputEvents::PointerDown,
                                    {this, &HoldNotificationLogic::OnPointerDown})
        .AddTo(_disposal);
    EventManager::Add("Reset_Click_Count", {this, &HoldNotificationLogic::ResetCount})
        .AddTo(_disposal);
}

void HoldNotificationLogic::OnDisable() {
    _disposal.Dispose();
}

void HoldNotificationLogic::OnPointerDown(engine::Vec2 /*position*/) {
    // A press that cast has disallowed attacks before it is announced.
    if (!PlayerAttackLogic::AttackAllowed()) {
        return;
    }
    ++_clickCount;
    // With the defaults, the third press raises the event. Presses in the next two seconds are
    // counted but raise nothing, and the routine then clears them, so three new ones are needed.
    if (_clickCount >= _requiredCount && !_routine.IsRunning()) {
        EventManager::Invoke("TooManyTouches");
        _routine = foundation::RoutineUtility::RunAfterSecondsDelay(
            {this, &HoldNotificationLogic::ResetCount}, _resetTime);
        ResetCount();
    }
}

}  // namespace game
