#pragma once

#include <optional>

#include "combat/damage/Damageable.h"
#include "kit/spells/SpellData.h"

namespace kit {

/// A weapon with a count of charges. Give it an owner and a spell, call OnStartUse once, then
/// StartShot and EndShot any number of times, and OnEndUse before destroying it.
class WeaponBase : public engine::Component {
public:
    static void Describe(engine::Type<WeaponBase>& type);

    void Init(engine::Ref<combat::Damageable> ownedDamageable, const SpellData& attahcedSpell);
    /// Sets the first count of charges. Throws when the spell's data does not fit the weapon.
    void OnStartUse();
    virtual void OnEndUse() {}
    /// Offers it a further element, which no kind of weapon takes.
    virtual void AddSynergySpell(PickupType /*type*/) {}

    bool IsShot() const { return _isShot; }
    void StartShot();
    void EndShot();
    void InvokeShotEvent() { OnShot.Invoke(); }

    int BulletCount() const { return _bulletCount; }
    /// Plays the shot's sound once the use has started. With infinite charges it does nothing else.
    void SetBulletCount(int value);

    engine::Ref<combat::Damageable> AttachedDamageable() const { return _onwerDamage; }
    const SpellData& AttachedSpell() const { return engine::Required(_attachedSpell); }
    combat::Team CurrentTeam() const { return _onwerDamage->GetTeam(); }
    virtual const StatBase& BaseStats() const = 0;

    engine::Event<int> OnBulletCountChange;  ///< With the new count, before it is stored.
    engine::Event<> OnShot;                  ///< A projectile weapon has fired.

    // No weapon reads these.
    bool UseCustomTearLevel = false;
    int CustomTearLevel = 0;

protected:
    /// Gives the first count of charges.
    virtual int SetStartBulletCount() const { return BaseStats().BulletCount(); }
    virtual void OnStartUse_Internal() {}
    virtual void OnStartShot() = 0;
    virtual void OnEndShot() = 0;

    void SpendCharge() { SetBulletCount(_bulletCount - 1); }

private:
    int _bulletCount = 0;
    engine::Ref<combat::Damageable> _onwerDamage;
    std::optional<SpellData> _attachedSpell;
    bool _isInitBulletCount = false;
    bool _isShot = false;
};

}  // namespace kit
