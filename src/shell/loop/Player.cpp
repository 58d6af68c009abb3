/*
 * Turns the death of the player's Damageable into the "Fail" event, which GameLogic ignores unless
 * a level is being played.
 */
#include "shell/loop/Player.h"

#include "combat/damage/Damageable.h"
#include "foundation/events/EventManager.h"
#include "foundation/events/MainEnumEvent.h"

namespace shell {

void Player::Describe(engine::Type<Player>& type) {
    type.Namespace("Core.Player");
    type.Field("Damageable", &Player::Damageable);
    type.Field("Camera", &Player::Camera);
}

void Player::OnCreate() {
    BecomeInstance();
    Damageable->Died.Add({this, &Player::OnDied});
}

void Player::OnDestroy() {
    // During teardown the Damageable may be destroyed before this component, and then there is
    // nothing to unsubscribe from.
    if (Damageable) {
        Damageable->Died.Remove({this, &Player::OnDied});
    }
}

void Player::OnDied(combat::Damageable& /*damageable*/) {
    foundation::EventManager::Invoke(foundation::MainEnumEvent::Fail);
}

}  // namespace shell
