/*
 * Resolves a recipe ingredient into the basic pick-ups it is made of. An ingredient is either a
 * pick-up or an index into the configured spells, whose own ingredients are resolved in turn.
 */
#include "kit/spells/SpellCraft.h"

#include "kit/spells/SpellsConfig.h"

namespace kit {

void CraftViaPickup::Describe(engine::Type<CraftViaPickup>& type) {
    type.Namespace("Movrin.Weapons");
    type.Field("PickupType", &CraftViaPickup::PickupType);
}

void CraftViaSpell::Describe(engine::Type<CraftViaSpell>& type) {
    type.Namespace("Movrin.Weapons");
    type.Field("SpellIndex", &CraftViaSpell::SpellIndex);
}

void SpellCraft::Describe(engine::Type<SpellCraft>& type) {
    type.Namespace("Movrin.Weapons");
    type.Field("_mode", &SpellCraft::_mode);
}

// Recursion ends at pick-ups, so a spell must not contain itself, even through others. A recipe of
// A and a spell made of B and A gives A, B, A: order and duplicates are kept. With neither mode
// set the result is nullopt, not an empty list.
std::optional<std::vector<PickupType>> SpellCraft::GetBasicElements() const {
    if (const auto* pickup = dynamic_cast<const CraftViaPickup*>(Mode())) {
        return std::vector{pickup->PickupType};
    }
    const auto* viaSpell = dynamic_cast<const CraftViaSpell*>(Mode());
    if (viaSpell == nullptr) {
        return std::nullopt;
    }
    const SpellData& spell =
        SpellsConfig::Instance()->Spells().at(static_cast<std::size_t>(viaSpell->SpellIndex));
    std::vector<PickupType> elements;
    for (const SpellCraft& ingredient : engine::Required(spell.Data()).Craft()) {
        const std::vector<PickupType> more = engine::Required(ingredient.GetBasicElements());
        elements.insert(elements.end(), more.begin(), more.end());
    }
    return elements;
}

}  // namespace kit
