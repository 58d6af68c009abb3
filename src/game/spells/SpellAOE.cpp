/*
 * Turns a spell about its vertical axis while a press is held, taking the joystick's x as degrees.
 * The yaw is set afresh at each PointerHeld event, not added up, and stays as it was while attacks
 * are disallowed.
 */
#include "game/spells/SpellAOE.h"

#include "engine/scene/Transform.h"
#include "foundation/events/EventManager.h"
#include "game/attack/PlayerAttackLogic.h"
#include "game/input/InputEvents.h"
#include "game/input/JoystickInputHandler.h"

namespace game {
namespace {

// Degrees.
constexpr float kMinTiltYaw = -1.0f;
constexpr float kMaxTiltYaw = 10.0f;

}  // namespace

void SpellAOE::OnCreate() {
    foundation::EventManager::Add(InputEvents::PointerHeld, {this, &SpellAOE::Aim})
        .AddTo(_disposal);
}

void SpellAOE::OnDestroy() {
    _disposal.Dispose();
}

void SpellAOE::Aim() {
    if (PlayerAttackLogic::AttackAllowed()) {
        const float tilt = JoystickInputHandler::Instance()->GetDirection().x;
        GetTransform().SetLocalEulerAngles(
            {0.0f, engine::Clamp(tilt, kMinTiltYaw, kMaxTiltYaw), 0.0f});
    }
}

}  // namespace game
