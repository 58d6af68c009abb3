/*
 * Turns hits that carry an element into a combo and starts the routine for its outcome. A hit goes
 * through TryApply into _currentEffects, and CheckCombo looks at the list at the end of the frame.
 * If it is full, the EffectBar plays an animation, whose end raises OnEffect and so calls Setup,
 * which starts the outcome and empties the list. The combo has to stay in place from the check
 * until Setup, since its elements are counted anew there.
 */
#include "game/combos/EffectProcessor.h"

#include <algorithm>
#include <utility>

#include "combat/damage/Damageable.h"
#include "combat/enemies/AIFollowPlayer.h"
#include "combat/physics/EntityPhysics.h"
#include "combat/physics/Ragdoll.h"
#include "engine/physics/RigidBody.h"
#include "game/combos/EffectBar.h"
#include "game/elements/ContinuousDamageEffect.h"
#include "game/elements/ContinuousDamageRecipient.h"
#include "game/elements/EnemyDamagablePart.h"
#include "game/elements/MagnetDamageEffect.h"

namespace game {

namespace {

// The cancelling mixes and the recipes each add up to three, so another count would need other
// mixes.
constexpr std::size_t kSlotCount = 3;

}  // namespace

void EffectProcessor::Describe(engine::Type<EffectProcessor>& type) {
    type.Field("_damageable", &EffectProcessor::_damageable);
    type.Field("_rb", &EffectProcessor::_rb);
    type.Field("_enemyParts", &EffectProcessor::_enemyParts);
    type.Field("_physics", &EffectProcessor::_physics);
    type.Field("_ragdoll", &EffectProcessor::_ragdoll);
    type.Field("_continous", &EffectProcessor::_continous);
    type.Field("_ai", &EffectProcessor::_ai);
    type.Field("_effectBar", &EffectProcessor::_effectBar);
    type.Field("_fireDamageEffect", &EffectProcessor::_fireDamageEffect);
    type.Field("_iceDamageEffect", &EffectProcessor::_iceDamageEffect);
    type.Field("_magnetEffect", &EffectProcessor::_magnetEffect);
    type.Field("_fireEffect", &EffectProcessor::_fireEffect);
    type.Field("_iceEffect", &EffectProcessor::_iceEffect);
    type.Field("CanEffect", &EffectProcessor::CanEffect);
    type.Operation("Setup", &EffectProcessor::Setup);
    type.Operation("ActiveEffect", &EffectProcessor::ActiveEffect);
    type.Operation("ActiveIceEffect", &EffectProcessor::ActiveIceEffect);
    DescribeFinishers(type);
}

void EffectProcessor::OnDamageTook(int /*count*/, combat::Team /*team*/, int /*health*/,
                                   const combat::DamageParameterList& damageParameters) {
    const auto* element = combat::FindParameter<combat::EffectParameter>(damageParameters);
    if (element != nullptr && CanEffect) {
        TryApply(*element);
    }
}

void EffectProcessor::TryApply(const combat::EffectParameter& parameter) {
    if (_currentEffects.size() < kSlotCount) {
        _currentEffects.push_back(parameter);
    }
    OnAddEffect.Invoke(_currentEffects);
    StartRoutine(CheckCombo());
}

bool EffectProcessor::IsNotCombo() const {
    const Mix mix = CountElements();
    // Fire, ice, fire counts as {2, 1, 0} and cancels. {1, 1, 1} does not, so it gets the combo
    // animation, though no finisher matches it later.
    return mix == Mix{2, 1, 0} || mix == Mix{1, 2, 0};
}

void EffectProcessor::Setup() {
    OnAddEffect.Invoke(_currentEffects);
    // Has to run before the list is emptied: with {0, 0, 0} neither the cancel nor a recipe would
    // match.
    ActiveEffect();
    _currentEffects.clear();
    ClearEffects.Invoke();
}

void EffectProcessor::ActiveIceEffect(bool activate) {
    for (const DamagablePart& part : _iceDamageEffect->Parts()) {
        if (!activate || part.PartType != BodyPartType::Body) {
            part.Effect->SetActive(activate);
        }
    }
}

void EffectProcessor::OnCreate() {
    _effectBar->OnEffect.Add({this, &EffectProcessor::Setup});
}

EffectProcessor::Mix EffectProcessor::CountElements() const {
    using combat::EffectType;
    const auto count = [this](EffectType element) {
        // An element of type None takes a slot but is counted nowhere: None, fire, fire gives {2,
        // 0, 0}.
        return static_cast<int>(
            std::ranges::count(_currentEffects, element, &combat::EffectParameter::Type));
    };
    return {count(EffectType::Fire), count(EffectType::Ice), count(EffectType::Gravity)};
}

engine::Routine EffectProcessor::CheckCombo() {
    // The list is read after the wait, so later hits in the same frame count too: one element held
    // and two more hits make three.
    co_await engine::EndOfFrame();
    if (_currentEffects.size() < kSlotCount) {
        co_return;
    }
    _magnetEffect->Disable();
    if (IsNotCombo()) {
        _effectBar->OnNotCombo();
    } else {
        _effectBar->OnCombo();
    }
}

void EffectProcessor::ActiveEffect() {
    // Three slots filled from three elements allow ten mixes: these seven, the two that cancel,
    // and {1, 1, 1}. The recipes differ, so at most one matches and the loop needs no break.
    static constexpr std::pair<Mix, engine::Routine (EffectProcessor::*)()> kFinishers[] = {
        {kFirePillar, &EffectProcessor::ActivateFirePillar},
        {kAsteroid, &EffectProcessor::ActivateAsteroid},
        {kSnowman, &EffectProcessor::ActivateSnowman},
        {kIcicles, &EffectProcessor::ActivateIcicles},
        {kDarkhole, &EffectProcessor::ActivateDarkhole},
        {kFireworks, &EffectProcessor::ActivateFireworks},
        {kIceSpike, &EffectProcessor::ActivateIceSpike},
    };
    if (IsNotCombo()) {
        StartRoutine(DeactivateAllEffect());
        return;
    }
    const Mix mix = CountElements();
    for (const auto& [recipe, finisher] : kFinishers) {
        if (recipe == mix) {
            StartRoutine((this->*finisher)());
        }
    }
}

engine::Routine EffectProcessor::DeactivateAllEffect() {
    _iceEffect->SetActive(false);
    ActiveIceEffect(false);
    _fireEffect->SetActive(false);
    for (const DamagablePart& part : _fireDamageEffect->Parts()) {
        part.Effect->SetActive(false);
    }
    // When Setup starts this, the wait lets it empty the combo and clear the slots before Show
    // brings them back.
    co_await engine::EndOfFrame();

    _continous->StopAll(_damageable);
    _effectBar->Show();
    CanEffect = true;
}

}  // namespace game
