#pragma once

#include "engine/scene/Component.h"
#include "foundation/events/EventDisposal.h"

namespace game {

/// Raises "TooManyTouches", for a hint, after several presses in a row that cast nothing.
class HoldNotificationLogic : public engine::Component {
public:
    static void Describe(engine::Type<HoldNotificationLogic>& type);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnPointerDown(engine::Vec2 position);
    void ResetCount() { _clickCount = 0; }

    int _requiredCount = 3;
    float _resetTime = 2.0f;  ///< Seconds of game time before it can be raised again.

    int _clickCount = 0;
    engine::RoutineHandle _routine;
    foundation::EventDisposal _disposal;
};

}  // namespace game
