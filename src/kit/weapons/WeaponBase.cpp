/*
 * Runs a weapon's life: Init stores owner and spell, OnStartUse sets the first charges, and
 * StartShot and EndShot switch the shooting state. SetBulletCount changes the count, plays the
 * sound and tells listeners. Init must come first, since the charges depend on the spell.
 */
#include "kit/weapons/WeaponBase.h"

#include <utility>

#include "shell/sound/SoundPlayer.h"

namespace kit {

void WeaponBase::Describe(engine::Type<WeaponBase>& type) {
    type.Namespace("Movrin.Weapons");
    type.Field("_bulletCount", &WeaponBase::_bulletCount);
    type.Field("_onwerDamage", &WeaponBase::_onwerDamage);
    type.Field("_attachedSpell", &WeaponBase::_attachedSpell);
    type.Operation("OnStartUse", &WeaponBase::OnStartUse);
    type.Operation("OnEndUse", &WeaponBase::OnEndUse);
    type.Operation("AddSynergySpell", &WeaponBase::AddSynergySpell);
    type.Operation("StartShot", &WeaponBase::StartShot);
    type.Operation("EndShot", &WeaponBase::EndShot);
    type.Operation("InvokeShotEvent", &WeaponBase::InvokeShotEvent);
    type.Operation("SetBulletCount", &WeaponBase::SetBulletCount);
}

void WeaponBase::Init(engine::Ref<combat::Damageable> ownedDamageable,
                      const SpellData& attahcedSpell) {
    _onwerDamage = ownedDamageable;
    _attachedSpell = attahcedSpell;
}

void WeaponBase::OnStartUse() {
    SetBulletCount(SetStartBulletCount());
    // Set only after the first count, so that filling the weapon makes no shot sound.
    _isInitBulletCount = true;
    OnStartUse_Internal();
}

void WeaponBase::StartShot() {
    // The flag changes before the hook runs, and a repeated call does nothing.
    if (!std::exchange(_isShot, true)) {
        OnStartShot();
    }
}

void WeaponBase::EndShot() {
    if (std::exchange(_isShot, false)) {
        OnEndShot();
    }
}

void WeaponBase::SetBulletCount(int value) {
    if (_isInitBulletCount) {
        shell::SoundPlayer::PlaySoundFx("Shot");
    }
    if (!AttachedSpell().IsInfinityAmmo()) {
        // Going from 5 to 4, listeners get 4 while BulletCount() still gives 5.
        OnBulletCountChange.Invoke(value);
        _bulletCount = value;
    }
}

}  // namespace kit
