/*
 * Draws an enemy's collected elements into image slots and plays the animation that stands between
 * a full combo and its outcome. The EffectProcessor sends the elements and asks for one of two
 * animations; ComboEnd then raises OnEffect, on which the processor starts the outcome and has the
 * slots cleared. ShowSlots switches the slots and the processor's CanEffect together. Disable
 * latches _broken, after which Show does nothing.
 */
#include "game/combos/EffectBar.h"

#include <algorithm>

#include "combat/damage/Damageable.h"
#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "game/combos/EffectProcessor.h"

namespace game {

namespace {

constexpr std::string_view kComboFlag = "OnCombo";
constexpr std::string_view kNotComboFlag = "NotCombo";
constexpr std::string_view kNotComboTrigger = "OnNotCombo";

// The pointer's type picks the overload of Hide that takes a Damageable. Adding and removing the
// handler both use it, so they name the same method.
constexpr void (EffectBar::*kHideDead)(engine::Ref<combat::Damageable>) = &EffectBar::Hide;

}  // namespace

void EffectBar::Describe(engine::Type<EffectBar>& type) {
    type.Field("_animator", &EffectBar::_animator);
    type.Field("_damageable", &EffectBar::_damageable);
    type.Field("_effector", &EffectBar::_effector);
    type.Field("_images", &EffectBar::_images);
    type.Field("_noneColor", &EffectBar::_noneColor);
    type.Field("_fireColor", &EffectBar::_fireColor);
    type.Field("_iceColor", &EffectBar::_iceColor);
    type.Field("_gravityColor", &EffectBar::_gravityColor);
    type.Field("_noneSprite", &EffectBar::_noneSprite);
    type.Field("_fireSprite", &EffectBar::_fireSprite);
    type.Field("_iceSprite", &EffectBar::_iceSprite);
    type.Field("_gravitySprite", &EffectBar::_gravitySprite);
    type.Operation("Show", &EffectBar::Show);
    type.PlainOperation("Hide", &EffectBar::Hide);
    type.Operation("Hide", kHideDead);
    type.Operation("Disable", &EffectBar::Disable);
    type.Operation("OnCombo", &EffectBar::OnCombo);
    type.Operation("OnNotCombo", &EffectBar::OnNotCombo);
    type.Operation("ComboEnd", &EffectBar::ComboEnd);
    type.Operation("Clear", &EffectBar::Clear);
}

void EffectBar::Show() {
    if (_broken) {
        return;
    }
    engine::Log::Info("Show");
    ShowSlots(true);
    _animator->SetEnabled(true);
}

void EffectBar::Hide() {
    engine::Log::Info("Hide");
    ShowSlots(false);
}

void EffectBar::Disable() {
    engine::Log::Info("Disabled");
    // May run twice, for OnKill and then for Died; the second run sets the same values again.
    _broken = true;
    GetObject().SetActive(false);
    ShowSlots(false);
}

void EffectBar::OnCombo() {
    _animator->SetBool(kComboFlag, true);
    _animator->SetTrigger(_comboHash);
}

void EffectBar::OnNotCombo() {
    _animator->SetBool(kNotComboFlag, true);
    _animator->SetTrigger(kNotComboTrigger);
}

void EffectBar::ComboEnd() {
    // Either animation ends here, so both flags are reset whichever was set, and before the
    // outcome starts.
    _animator->SetBool(kComboFlag, false);
    _animator->SetBool(kNotComboFlag, false);
    OnEffect.Invoke();
}

void EffectBar::AddEffect(const std::vector<combat::EffectParameter>& parameters) {
    // The list is the whole combo, not just the new element, so earlier slots are drawn again.
    // With two elements and three images, slots 0 and 1 are drawn; the shorter length keeps both
    // indices in range.
    for (std::size_t slot = 0; slot < std::min(parameters.size(), _images.size()); ++slot) {
        SetImage(*_images[slot], parameters[slot].Type);
    }
}

void EffectBar::Clear() {
    for (const engine::Ref<engine::Image>& image : _images) {
        // Both are reset, because SetImage may have changed the sprite, the colour or both.
        image->SetSprite(_noneSprite);
        image->SetColor(_noneColor);
    }
}

void EffectBar::OnCreate() {
    _effector->OnKill.Add({this, &EffectBar::Disable});
    _damageable->Died.Add({this, kHideDead});
    _effector->OnAddEffect.Add({this, &EffectBar::AddEffect});
    _effector->ClearEffects.Add({this, &EffectBar::Clear});
    // Must precede Clear, which paints the slots with this colour.
    _noneColor = engine::kWhite;
    Clear();
}

void EffectBar::OnDestroy() {
    if (_effector) {
        _effector->OnKill.Remove({this, &EffectBar::Disable});
    }
    if (_damageable) {
        _damageable->Died.Remove({this, kHideDead});
    }
}

void EffectBar::SetImage(engine::Image& image, combat::EffectType element) const {
    const auto draw = [&image](engine::Ref<engine::Sprite> sprite, engine::Color color) {
        if (sprite) {
            image.SetSprite(sprite);
        } else {
            image.SetColor(color);
        }
    };
    // This tint stays unless draw replaces it. Ice with a sprite gets that sprite in _fireColor;
    // ice without one gets _iceColor and keeps the sprite the slot had. None changes the tint
    // alone.
    image.SetColor(_fireColor);
    switch (element) {
        case combat::EffectType::Fire:
            return draw(_fireSprite, _fireColor);
        case combat::EffectType::Ice:
            return draw(_iceSprite, _iceColor);
        case combat::EffectType::Gravity:
            return draw(_gravitySprite, _gravityColor);
        case combat::EffectType::None:
            return;
    }
}

void EffectBar::ShowSlots(bool shown) {
    _effector->CanEffect = shown;
    for (const engine::Ref<engine::Image>& image : _images) {
        image->GetObject().SetActive(shown);
    }
}

}  // namespace game
