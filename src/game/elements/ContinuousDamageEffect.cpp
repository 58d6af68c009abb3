/*
 * Shows one type of continuous damage on an enemy's parts and, for ice, slows the enemy by it.
 * TryApply lights the part that was hit and Finish puts it out, and both record the state in the
 * part's EffectType. CheckAI counts those records to set the AI's speed, so it has to run after
 * the part has been updated. Damage of another type is ignored.
 */
#include "game/elements/ContinuousDamageEffect.h"

#include <algorithm>

#include "combat/enemies/AIFollowPlayer.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace game {

using combat::ContinuousDamageType;

void DamagablePart::Describe(engine::Type<DamagablePart>& type) {
    type.Field("PartType", &DamagablePart::PartType);
    type.Field("Effect", &DamagablePart::Effect);
    type.Field("Part", &DamagablePart::Part);
    type.Field("MaterialIndex", &DamagablePart::MaterialIndex);
    type.Field("EffectType", &DamagablePart::EffectType);
}

void ContinuousDamageEffect::Describe(engine::Type<ContinuousDamageEffect>& type) {
    type.Field("_skinnedMeshRenderer", &ContinuousDamageEffect::_skinnedMeshRenderer);
    type.Field("_afterEffectMaterial", &ContinuousDamageEffect::_afterEffectMaterial);
    type.Field("_ai", &ContinuousDamageEffect::_ai);
    type.Field("_type", &ContinuousDamageEffect::_type);
    type.Field("_onApply", &ContinuousDamageEffect::_onApply);
    type.Field("_onFinalize", &ContinuousDamageEffect::_onFinalize);
    type.Field("_fullEffect", &ContinuousDamageEffect::_fullEffect);
    type.Field("_parts", &ContinuousDamageEffect::_parts);
    type.Field("_onFullEffects", &ContinuousDamageEffect::_onFullEffects);
    type.Field("_changeMaterialAfterEffect", &ContinuousDamageEffect::_changeMaterialAfterEffect);
    type.Operation("FullActivate", &ContinuousDamageEffect::FullActivate);
    type.Operation("FullActivateAfterEffect", &ContinuousDamageEffect::FullActivateAfterEffect);
}

void ContinuousDamageEffect::TryApply(const combat::ContinuousDamageParameter& parameter,
                                      engine::Ref<engine::Transform> part) {
    if (parameter.Type != _type) {
        return;
    }
    _onApply.Invoke();
    if (_fullEffect) {
        _fullEffect->SetActive(parameter.FullEffect);
    }
    if (DamagablePart* entry = Find(part)) {
        Light(*entry, true);
    }
    // A hit without a part lights nothing, so the AI is left as it is.
    if (part) {
        CheckAI();
    }
}

void ContinuousDamageEffect::Finish(ContinuousDamageType type, engine::Ref<engine::Transform> part,
                                    bool afterEffect) {
    if (type != _type) {
        return;
    }
    _onFinalize.Invoke();
    if (_fullEffect) {
        _fullEffect->SetActive(false);
    }
    if (DamagablePart* entry = Find(part)) {
        Light(*entry, false);
        CheckAI();
        // The lasting material needs both the setting here and the caller's consent, so a caller
        // can end the effect without leaving a mark.
        if (_changeMaterialAfterEffect && afterEffect) {
            Mark(*entry);
        }
    }
}

// Lights every part without calling CheckAI, so the AI's speed does not change here.
void ContinuousDamageEffect::FullActivate() {
    for (DamagablePart& part : _parts) {
        Light(part, true);
    }
}

void ContinuousDamageEffect::FullActivateAfterEffect() {
    for (const DamagablePart& part : _parts) {
        Mark(part);
    }
}

DamagablePart* ContinuousDamageEffect::Find(engine::Ref<engine::Transform> part) {
    const auto entry = std::ranges::find(_parts, part, &DamagablePart::Part);
    // The test of `part` matters: an empty one could match an entry whose Part is not set. The
    // pointer returned leads into _parts and holds only until that vector is changed.
    return part && entry != _parts.end() ? &*entry : nullptr;
}

void ContinuousDamageEffect::Light(DamagablePart& part, bool lit) {
    part.Effect->SetActive(lit);
    // Earth also serves as the value for an unlit part. CheckAI counts only Ice, so the two
    // meanings do not clash there.
    part.EffectType = lit ? _type : ContinuousDamageType::Earth;
}

void ContinuousDamageEffect::Mark(const DamagablePart& part) {
    _skinnedMeshRenderer->SetSlotMaterial(part.MaterialIndex, _afterEffectMaterial);
}

void ContinuousDamageEffect::CheckAI() {
    if (_type != ContinuousDamageType::Ice) {
        return;
    }
    const auto all = std::ssize(_parts);
    const auto frozen = std::ranges::count(_parts, _type, &DamagablePart::EffectType);
    // The speed is the share of parts still free: with 1 of 4 frozen it is 0.75, with 3 it is
    // 0.25. Once all are frozen the AI stops instead. With no parts at all, 0 < 0 fails too, so
    // the division by zero is never reached and the enemy counts as fully frozen.
    if (frozen < all) {
        // Needed on every pass, since the AI may have been stopped by a full freeze and one part
        // has now thawed.
        _ai->StartFollowing();
        _ai->SetSpeed(static_cast<float>(all - frozen) / static_cast<float>(all));
    } else {
        _ai->StopFollowing();
        _onFullEffects.Invoke();
    }
}

}  // namespace game
