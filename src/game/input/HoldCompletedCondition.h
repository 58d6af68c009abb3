#pragma once

#include "engine/core/Managed.h"
#include "engine/input/Input.h"
#include "foundation/states/IStateTransitionCondition.h"

namespace game {

/// Lets a state machine's transition through in the frame of a press.
class HoldCompletedCondition : public engine::Record, public foundation::IStateTransitionCondition {
public:
    bool IsMet() override { return engine::Input::IsMousePressed(); }
};

}  // namespace game
