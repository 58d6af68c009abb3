/*
 * Joins an Explosion's search to the actions on the same object. The actions are gathered once, on
 * creation; Boom then runs the search, and each body found goes through ApplyActions to every
 * action in turn. Boom has to come after OnCreate, since until then the list is empty, and an
 * action added later is not in it.
 */
#include "game/explosions/ExplosionComponent.h"

#include "engine/scene/Transform.h"
#include "game/spells/SpellMovement.h"

namespace game {

void ExplosionComponent::Describe(engine::Type<ExplosionComponent>& type) {
    type.Namespace("Orvandel.Tarquel.Runtime.Explosions");
    type.Field("_movement", &ExplosionComponent::_movement);
    type.Field("_explosion", &ExplosionComponent::_explosion);
    type.Field("_targetLayers", &ExplosionComponent::_targetLayers);
    type.PlainOperation("Boom", &ExplosionComponent::Boom);
    type.Operation<engine::Ref<engine::Transform>>("Boom", &ExplosionComponent::Boom);
}

void ExplosionComponent::Boom(engine::Ref<engine::Transform> targetPart) {
    _explosion.Boom(GetTransform(), _targetLayers, {this, &ExplosionComponent::ApplyActions},
                    targetPart);
}

void ExplosionComponent::ApplyActions(engine::Transform& source, engine::Transform& target,
                                      engine::Ref<engine::Transform> targetPart) {
    for (const engine::Ref<ExplosionAction>& action : _actions) {
        action->OnExplosion(source, target, targetPart);
    }
}

void ExplosionComponent::OnCreate() {
    _actions = GetComponents<ExplosionAction>();
}

void ExplosionComponent::OnStart() {
    // Without a SpellMovement no part was aimed at, and the actions receive null.
    Boom(_movement ? _movement->Target : nullptr);
}

void ExplosionComponent::OnDrawGizmosSelected() {
    engine::Gizmos::SetColor(engine::kRed.WithAlpha(0.22f));
    engine::Gizmos::DrawSphere(GetTransform().Position(), _explosion.Radius);
}

}  // namespace game
