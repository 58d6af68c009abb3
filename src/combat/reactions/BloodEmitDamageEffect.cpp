/*
 * Reacts to a hit by swapping the pooled copy shown so far for a new one at the hit's position.
 * The loan in _bloodInstance links the two steps: a hit fills it and Clear empties it.
 */
#include "combat/reactions/BloodEmitDamageEffect.h"

#include "combat/damage/DamageParameters.h"

namespace combat {
namespace {

constexpr float kLifeTime = 10.0f;  // Seconds.

}  // namespace

void BloodEmitDamageEffect::Describe(engine::Type<BloodEmitDamageEffect>& type) {
    type.Namespace("Core.Damageables.Effects");
    type.Field("_template", &BloodEmitDamageEffect::_template);
    type.Operation("Clear", &BloodEmitDamageEffect::Clear);
}

void BloodEmitDamageEffect::OnDamageTook(int /*count*/, Team /*team*/, int /*health*/,
                                         const DamageParameterList& damageParameters) {
    if (const auto* hit = FindParameter<HitParameter>(damageParameters)) {
        // The old copy goes back first, because the assignment below overwrites the loan and would
        // leave that copy out until its ten seconds are over.
        Clear();
        _bloodInstance = PoolLoan(
            SceneObject::SpawnFromPool(_template, hit->Position, GetTransform().Rotation()),
            kLifeTime);
    }
}

void BloodEmitDamageEffect::Clear() {
    // Swapping in an empty loan means a second Clear has no copy left to name.
    SceneObject::ReturnToPool(std::exchange(_bloodInstance, {}).Copy());
}

}  // namespace combat
