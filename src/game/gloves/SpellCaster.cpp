/*
 * Makes a spell in two steps. PrepareSpell copies one of the definition's two templates at the
 * muzzle, initialises it and switches it off; EnableSpell switches it on later. _projectile links
 * the two calls and holds just the spell prepared last.
 */
#include "game/gloves/SpellCaster.h"

#include "engine/scene/Instantiate.h"
#include "engine/scene/Transform.h"
#include "foundation/events/EventManager.h"
#include "game/attack/PlayerAttackStateMachine.h"
#include "game/feel/VirtualCameraTargetSetter.h"
#include "game/gloves/GunDefinition.h"
#include "game/spells/SpellController.h"

namespace game {
namespace {

constexpr float kAreaSpellPitch = -10.0f;

}  // namespace

void SpellCaster::Describe(engine::Type<SpellCaster>& type) {
    type.Field("_definition", &SpellCaster::_definition);
    type.Field("_muzzlePoint", &SpellCaster::_muzzlePoint);
    type.Field("_hand", &SpellCaster::_hand);
    type.Operation("EnableSpell", &SpellCaster::EnableSpell);
    type.Operation("SpawnProjectile", &SpellCaster::SpawnProjectile);
}

void SpellCaster::PrepareSpell(float power, bool isAoe) {
    _projectile = SpawnProjectile(isAoe);
    engine::Object& spell = _projectile->GetObject();
    // Set before Init and the camera event, so code that they run already finds the new spell.
    PlayerAttackStateMachine::Instance()->ActiveSpell = spell;
    _projectile->Init(isAoe ? _definition->AOEParametrs : _definition->DamageParameters, power,
                      isAoe, _hand);
    foundation::EventManager::Invoke<engine::Ref<engine::Transform>>(CameraEvents::SetTarget,
                                                                     spell.GetTransform());
    // Comes last, so that Init and the camera event still work with an active object.
    spell.SetActive(false);
}

void SpellCaster::EnableSpell() {
    if (_projectile) {
        _projectile->GetObject().SetActive(true);
    }
}

engine::Ref<SpellController> SpellCaster::SpawnProjectile(bool isAoe) {
    const engine::Ref<engine::Object> spell = engine::Instantiate(
        isAoe ? _definition->AOEProjecticleTemplate : _definition->ProjectileTemplate,
        _muzzlePoint->Position(), engine::kNoRotation, _muzzlePoint);
    engine::Transform& transform = spell->GetTransform();
    if (isAoe) {
        // An area spell starts one unit lower than the template's place at the muzzle and is
        // tilted by ten degrees.
        transform.SetLocalPosition(transform.LocalPosition() - engine::kUp);
        transform.Rotate(engine::Euler(kAreaSpellPitch, 0.0f, 0.0f));
    }
    // Replaces the template's own scale; as a child, the spell still takes on that of the muzzle.
    transform.SetLocalScale(engine::kOne);
    return spell->GetComponent<SpellController>();
}

const GunVisualData& SpellCaster::GetVisualData() const {
    return _definition->GetVisualData();
}

}  // namespace game
