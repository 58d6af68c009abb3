/*
 * Connects area spells with touch input, the event manager and the player's joystick flag.
 * Creation and destruction run up the class chain, base first, so the event subscriptions exist
 * before steering is switched on and are released before it is switched off. The gravity spell
 * then places its point once, at creation, and does not follow the enemy afterwards.
 */
#include "game/areas/AreaSpell.h"

#include "combat/targeting/EnemiesLogic.h"
#include "foundation/events/EventManager.h"
#include "game/areas/GravityPoint.h"
#include "game/attack/PlayerAttackLogic.h"
#include "game/input/TapPanel.h"
#include "game/spells/SpellController.h"
#include "shell/loop/Player.h"

namespace game {

namespace {

constexpr float kGravityPointHeight = 3.0f;  // Metres above the player's level.
constexpr float kFarAway = 100.0f;

void SetSteered(bool steered) {
    if (const engine::Ref<shell::Player> player = shell::Player::Instance()) {
        player->Joystick = steered;
    }
}

}  // namespace

void AreaSpell::Describe(engine::Type<AreaSpell>& type) {
    type.Field("_spellController", &AreaSpell::_spellController);
}

void AreaSpell::OnCreate() {
    if (const engine::Ref<TapPanel> panel = TapPanel::Instance()) {
        panel->CanMove = true;
    }
    const engine::Action end(&*_spellController, &SpellController::Ended);
    // Both subscriptions belong to _disposal, which OnDestroy empties, so neither event calls the
    // controller through a spell that is gone.
    foundation::EventManager::Add("EndAOE", end).AddTo(_disposal);
    foundation::EventManager::Add("StartMove", end).AddTo(_disposal);
}

void SteeredAreaSpell::OnCreate() {
    AreaSpell::OnCreate();
    SetSteered(true);
}

void SteeredAreaSpell::OnDestroy() {
    AreaSpell::OnDestroy();
    SetSteered(false);
}

void GravityAOEComponent::Describe(engine::Type<GravityAOEComponent>& type) {
    type.Extends<AreaSpell>();
    type.Field("_gravityPoint", &GravityAOEComponent::_gravityPoint);
}

void GravityAOEComponent::OnCreate() {
    SteeredAreaSpell::OnCreate();
    const engine::Ref<combat::EnemiesLogic> enemies = combat::EnemiesLogic::Instance();
    if (const engine::Ref<engine::Transform> enemy = enemies ? enemies->FindClosest() : nullptr) {
        engine::Vec3 point = enemy->Position();
        // Height comes from the player, not the enemy: with the player at y = 2 the point sits at
        // y = 5, even over a flying target.
        point.y = shell::Player::Instance()->GetTransform().Position().y + kGravityPointHeight;
        _gravityPoint->GetTransform().SetPosition(point);
    }
}

void GravityAOEComponent::OnFrame() {
    // Repeated in every frame, so a false set elsewhere holds only until this spell's next frame.
    PlayerAttackLogic::SetAttackCanMoved(true);
}

void Collided::Describe(engine::Type<Collided>& type) {
    type.Field("_spellController", &Collided::_spellController);
}

void Collided::OnCreate() {
    if (combat::EnemiesLogic::Instance()) {
        // The point is counted from the world's origin: facing +z gives (0, 0, 100) wherever the
        // player stands.
        GetTransform().LookAt(shell::Player::Instance()->GetTransform().Forward() * kFarAway);
    }
}

}  // namespace game
