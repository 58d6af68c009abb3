#pragma once

#include <optional>
#include <vector>

#include "kit/spells/SpellsConfig.h"
#include "kit/weapons/WeaponBase.h"

namespace kit {

/// Arms a character: holds its pick-ups, and keeps at most one main weapon and one activated
/// weapon.
///
/// The main weapon is that of the first held pick-up. Its last charge uses that pick-up up, and the
/// next one takes over. A handler of any event may call back into the collector.
class SpellCollector : public engine::Component {
public:
    static void Describe(engine::Type<SpellCollector>& type);

    /// With auto-change, this renews the main weapon, whatever the new element is.
    void TakePickup(PickupType spell);
    /// Selects a start spell at random.
    void SetStartSpell();
    /// An activated spell also renews the main weapon from its element's start spell.
    void SelectSpell(const SpellData& spell);

    /// Needs a main weapon. The use outlasts it: the next weapon starts shooting at once.
    void StartUse();
    void EndUse();

    /// From then on the activated weapon shoots until it runs out.
    void InvokeActivatedSpell();
    /// Raises nothing.
    void RemoveActivationSpell();
    /// Drops the pick-ups and the main weapon.
    void RemoveAllSpells();

    bool IsAutoChangeWeapon() const { return _isAutoChangeWeapon; }
    /// Switching it on while it is on renews the weapon of the first held pick-up.
    void SetIsAutoChangeWeapon(bool value);

    engine::Ref<WeaponBase> SelectedWeaponBase() const { return _selectedWeaponBase; }
    /// Always: the collector never crafts a spell by itself.
    bool IsDefaultSpell() const { return true; }
    /// How many more pick-ups are held than the recipe of the spell in use has; 0 with no spell.
    int LocalTear() const;

    engine::Event<> OnWeaponShot;  ///< The main weapon's count of charges has changed.
    engine::Event<bool> OnShot;    ///< Shooting has started, or ended.
    engine::Event<engine::Ref<WeaponBase>> OnWeaponChange;  ///< Unset when it was removed.
    engine::Event<PickupType> OnTakePickup;
    engine::Event<PickupType> OnRemovePickup;
    engine::Event<engine::Ref<WeaponBase>> OnSetActiveSpell;  ///< Unset when it has run out.

private:
    /// Loads the spells now rather than at the first pick-up.
    void OnCreate() override { SpellsConfig::Instance(); }

    /// The start spell of the first held pick-up, or null.
    const SpellData* SimpleFindUsingSpell() const;
    void SetStartSpell(PickupType type);
    void SetStartSpell(const SpellData& spell);
    void Select(const SpellData& spell);
    void SelectMain(const SpellData& spell);
    void SelectActivated(const SpellData& spell);
    /// A new weapon whose use has started.
    engine::Ref<WeaponBase> MakeWeapon(const SpellData& spell) const;
    void AddCombination(const SpellData& spell, PickupType type) const;

    void StartUse_Internal();
    void DestroyMainWeapon();
    /// Also drops the first pick-up.
    void RemoveSpell(bool isSilentRemove);
    void OnBulletCountChange(int value);
    void OnActivatedBulletCountChange(int value);

    std::vector<PickupType> _spells;  ///< The held pick-ups, oldest first.
    engine::Ref<engine::Transform> _weaponParent;
    engine::Ref<combat::Damageable> _damageable;  ///< The owner, whose team the weapons take.
    bool _isAutoChangeWeapon = true;
    bool _isUsing = false;
    bool _isExternalSpell = false;
    std::optional<SpellData> _usingSpell;  ///< The last that the collector chose by itself.
    engine::Ref<WeaponBase> _selectedWeaponBase;
    engine::Ref<WeaponBase> _activatedSpell;
};

}  // namespace kit
