/*
 * Turns held pick-ups into weapons and swaps those weapons as they run out. Pick-ups and direct
 * selections both end in Select, which sends a spell to the main or the activated slot and builds
 * its weapon there. Each slot listens to its weapon's bullet count: a main weapon that runs out
 * uses up the oldest pick-up and may hand over to the next, while an activated one is just
 * removed. Since event handlers may call back in, members are mostly updated before events are
 * raised and checked again afterwards.
 */
#include "kit/spells/SpellCollector.h"

#include <utility>

#include "engine/scene/Instantiate.h"
#include "engine/scene/Transform.h"
#include "foundation/scene/CollectionExtensions.h"

namespace kit {

namespace {

int RecipeLength(const SpellData& spell) {
    return static_cast<int>(engine::Required(spell.Data()).Craft().size());
}

}  // namespace

void SpellCollector::Describe(engine::Type<SpellCollector>& type) {
    type.Namespace("Movrin.Weapons");
    type.Field("_spells", &SpellCollector::_spells);
    type.Field("_weaponParent", &SpellCollector::_weaponParent);
    // The registered name is the string, not the member's name, so the two can differ.
    type.Field("damageable", &SpellCollector::_damageable);
    type.Field("_isAutoChangeWeapon", &SpellCollector::_isAutoChangeWeapon);
    type.Operation("TakePickup", &SpellCollector::TakePickup);
    type.PlainOperation("SetStartSpell", &SpellCollector::SetStartSpell);
    type.Operation("SelectSpell", &SpellCollector::SelectSpell);
    type.Operation("StartUse", &SpellCollector::StartUse);
    type.Operation("EndUse", &SpellCollector::EndUse);
    type.Operation("InvokeActivatedSpell", &SpellCollector::InvokeActivatedSpell);
    type.Operation("RemoveActivationSpell", &SpellCollector::RemoveActivationSpell);
    type.Operation("RemoveAllSpells", &SpellCollector::RemoveAllSpells);
    type.Operation("SetIsAutoChangeWeapon", &SpellCollector::SetIsAutoChangeWeapon);
}

void SpellCollector::TakePickup(PickupType spell) {
    _spells.push_back(spell);
    OnTakePickup.Invoke(spell);
    // The pick-up was added above, but a handler of OnTakePickup may have emptied the list, and
    // SimpleFindUsingSpell needs a first element.
    if (!_isAutoChangeWeapon || _spells.empty()) {
        return;
    }
    if (const SpellData* found = SimpleFindUsingSpell()) {
        _usingSpell = *found;
        if (_selectedWeaponBase) {
            Select(*found);
            AddCombination(*found, spell);
        }
    }
    // Covers the first pick-up, when there was no weapon to renew, and a weapon lost to a handler
    // during Select.
    if (!_selectedWeaponBase) {
        SetStartSpell(spell);
    }
}

void SpellCollector::SetStartSpell() {
    SetStartSpell(
        foundation::CollectionExtensions::RandomElement(SpellsConfig::Instance()->StartSpells()));
}

void SpellCollector::SelectSpell(const SpellData& spell) {
    // Makes a later RemoveSpell announce the removal even when it is asked to be silent.
    _isExternalSpell = true;
    Select(spell);
}

void SpellCollector::StartUse() {
    if (_selectedWeaponBase && !_isUsing) {
        StartUse_Internal();
        _isUsing = true;
    }
}

void SpellCollector::EndUse() {
    // The flag is cleared before anything is called, so a handler that calls EndUse again does
    // nothing.
    if (!std::exchange(_isUsing, false)) {
        return;
    }
    if (_selectedWeaponBase) {
        _selectedWeaponBase->EndShot();
    }
    OnShot.Invoke(false);
}

void SpellCollector::InvokeActivatedSpell() {
    if (_activatedSpell) {
        _activatedSpell->StartShot();
    }
}

void SpellCollector::RemoveActivationSpell() {
    // The slot is emptied and the handler removed before the destruction, so a late count from
    // this weapon cannot remove its successor.
    if (const engine::Ref<WeaponBase> weapon = std::exchange(_activatedSpell, nullptr)) {
        weapon->OnBulletCountChange.Remove({this, &SpellCollector::OnActivatedBulletCountChange});
        engine::Destroy(weapon->GetObject());
    }
}

void SpellCollector::RemoveAllSpells() {
    // Goes over a copy, because a handler may change _spells during the loop.
    for (const PickupType pickup : std::vector(_spells)) {
        OnRemovePickup.Invoke(pickup);
    }
    _spells.clear();
    // With the list already empty, this removes the weapon without announcing a pick-up twice. The
    // activated weapon stays.
    RemoveSpell(false);
}

void SpellCollector::SetIsAutoChangeWeapon(bool value) {
    // Tests the old value, so switching from off to on changes the flag alone.
    if (value && _isAutoChangeWeapon && !_spells.empty()) {
        SetStartSpell(_spells.front());
    }
    _isAutoChangeWeapon = value;
}

int SpellCollector::LocalTear() const {
    // With 3 pick-ups held and a recipe of 1 this gives 2. The signed arithmetic lets it fall
    // below zero when fewer are held than the recipe has.
    return _usingSpell ? static_cast<int>(_spells.size()) - RecipeLength(*_usingSpell) : 0;
}

const SpellData* SpellCollector::SimpleFindUsingSpell() const {
    return SpellsConfig::Instance()->FindStartSpell(_spells.at(0));
}

void SpellCollector::SetStartSpell(PickupType type) {
    SetStartSpell(SpellsConfig::Instance()->GetStartSpell(type));
}

void SpellCollector::SetStartSpell(const SpellData& spell) {
    _usingSpell = spell;
    Select(spell);
}

void SpellCollector::Select(const SpellData& spell) {
    if (spell.IsActivateSpell()) {
        SelectActivated(spell);
    } else {
        SelectMain(spell);
    }
}

void SpellCollector::SelectMain(const SpellData& spell) {
    if (_selectedWeaponBase) {
        _selectedWeaponBase->OnEndUse();
        DestroyMainWeapon();
    }
    _selectedWeaponBase = MakeWeapon(spell);
    // Added after MakeWeapon has started the weapon's use, so counts reported during that start do
    // not reach the collector.
    _selectedWeaponBase->OnBulletCountChange.Add({this, &SpellCollector::OnBulletCountChange});
    if (_isUsing) {
        StartUse_Internal();
    }
    OnWeaponChange.Invoke(_selectedWeaponBase);
}

void SpellCollector::SelectActivated(const SpellData& spell) {
    if (_selectedWeaponBase) {
        // The start spell must be a main one, or Select would lead back here without end.
        SetStartSpell(_selectedWeaponBase->AttachedSpell().MainType());
    }
    if (_activatedSpell) {
        _activatedSpell->OnEndUse();
        RemoveActivationSpell();
    }
    _activatedSpell = MakeWeapon(spell);
    _activatedSpell->OnBulletCountChange.Add({this, &SpellCollector::OnActivatedBulletCountChange});
    OnSetActiveSpell.Invoke(_activatedSpell);
}

engine::Ref<WeaponBase> SpellCollector::MakeWeapon(const SpellData& spell) const {
    const engine::Ref<WeaponBase> weapon =
        engine::Instantiate(engine::Required(spell.Data()).WeaponBaseTemplate(), _weaponParent);
    try {
        weapon->Init(_damageable, spell);
        weapon->OnStartUse();
    } catch (...) {
        // The spell's data does not fit the weapon, which nothing would ever remove.
        engine::Destroy(weapon->GetObject());
        throw;
    }
    return weapon;
}

void SpellCollector::AddCombination(const SpellData& spell, PickupType type) const {
    // With a recipe of 1, the second held pick-up adds a synergy and the first does not.
    if (_selectedWeaponBase && RecipeLength(spell) < std::ssize(_spells)) {
        _selectedWeaponBase->AddSynergySpell(type);
    }
}

void SpellCollector::StartUse_Internal() {
    _selectedWeaponBase->StartShot();
    OnShot.Invoke(true);
}

void SpellCollector::DestroyMainWeapon() {
    // It lasts to the end of the frame, and a shot until then must not count against the next.
    const engine::Ref<WeaponBase> weapon = std::exchange(_selectedWeaponBase, nullptr);
    weapon->OnBulletCountChange.Remove({this, &SpellCollector::OnBulletCountChange});
    engine::Destroy(weapon->GetObject());
}

void SpellCollector::RemoveSpell(bool isSilentRemove) {
    if (!_selectedWeaponBase) {
        return;
    }
    DestroyMainWeapon();
    _usingSpell.reset();
    // _isUsing itself stays set, which is why the next weapon made by SelectMain starts shooting
    // at once.
    if (_isUsing && !isSilentRemove) {
        OnShot.Invoke(false);
    }
    if (!_spells.empty()) {
        const PickupType spent = _spells.front();
        _spells.erase(_spells.begin());
        OnRemovePickup.Invoke(spent);
    }
    if (!isSilentRemove || _isExternalSpell) {
        OnWeaponChange.Invoke(nullptr);
    }
    _isExternalSpell = false;
}

void SpellCollector::OnBulletCountChange(int value) {
    const bool hasRunOut = value < 1;
    if (hasRunOut) {
        // With pick-ups A and B held, the removal is silent: A is dropped, and under auto-change
        // B's weapon is announced below. With one held, nothing follows, so the removal is
        // announced.
        RemoveSpell(_spells.size() != 1);
    }
    OnWeaponShot.Invoke();
    if (hasRunOut && !_spells.empty() && _isAutoChangeWeapon) {
        SetStartSpell(_spells.front());
    }
}

void SpellCollector::OnActivatedBulletCountChange(int value) {
    if (value < 1) {
        RemoveActivationSpell();
        // RemoveActivationSpell raises nothing, so running out is announced here.
        OnSetActiveSpell.Invoke(nullptr);
    }
}

}  // namespace kit
