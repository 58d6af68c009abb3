/*
 * Registers the stored fields of spells and of their weapon data by name. SimpleSpellData adds no
 * fields of its own: Extends leads through SpellDataBase<StatBase>, which brings the stats, to
 * SpellDataBase<>, which brings the recipe and weapon template.
 */
#include "kit/spells/SpellData.h"

#include "kit/weapons/WeaponBase.h"

namespace kit {

void SpellDataBase<>::Describe(engine::Type<SpellDataBase>& type) {
    type.Field("_craft", &SpellDataBase::_craft);
    type.Field("_weaponBaseTemplate", &SpellDataBase::_weaponBaseTemplate);
}

void SimpleSpellData::Describe(engine::Type<SimpleSpellData>& type) {
    type.Namespace("Movrin.Weapons");
    type.Extends<SpellDataBase<StatBase>>();
}

void SpellData::Describe(engine::Type<SpellData>& type) {
    type.Namespace("Movrin.Weapons");
    // This key has no leading underscore, unlike the member and the other keys.
    type.Field("name", &SpellData::_name);
    type.Field("_icon", &SpellData::_icon);
    type.Field("_mainType", &SpellData::_mainType);
    type.Field("_spellData", &SpellData::_spellData);
    type.Field("_isInfinityAmmo", &SpellData::_isInfinityAmmo);
    type.Field("_isActivateSpell", &SpellData::_isActivateSpell);
}

}  // namespace kit
