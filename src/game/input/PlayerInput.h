#pragma once

#include "engine/scene/Component.h"

namespace game {

class PlayerAttackStateMachine;

/// While enabled, turns taps into attack requests. The TapPanel must be created before it.
class PlayerInput : public engine::Component {
public:
    static void Describe(engine::Type<PlayerInput>& type);

    void LeftPress();
    void RightPress();
    void LeftUp();
    void RightUp();

private:
    void OnEnable() override;
    void OnDisable() override;

    engine::Ref<PlayerAttackStateMachine> _stateMachine;
};

}  // namespace game
