/*
 * Looks up start spells by element and checks the loaded lists before use. OnLoaded refuses an
 * activated start spell, then has CheckRecipe follow the recipe of each entry in `_spells`. A
 * failed check throws a DataError.
 */
#include "kit/spells/SpellsConfig.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Log.h"

namespace kit {

void SpellsConfig::Describe(engine::Type<SpellsConfig>& type) {
    type.Namespace("Movrin.Weapons");
    type.Field("_startSpells", &SpellsConfig::_startSpells);
    type.Field("_spells", &SpellsConfig::_spells);
}

const SpellData* SpellsConfig::FindStartSpell(PickupType mainType) const {
    // The first match wins when several start spells share an element. The pointer returned leads
    // into `_startSpells`, so it lasts no longer than that element.
    const auto found = std::ranges::find(_startSpells, mainType, &SpellData::MainType);
    return found != _startSpells.end() ? &*found : nullptr;
}

const SpellData& SpellsConfig::GetStartSpell(PickupType mainType) const {
    const SpellData* spell = FindStartSpell(mainType);
    if (spell == nullptr) {
        throw std::out_of_range(
            fmt::format("базовый спелл для пикапа {}", engine::EnumName(mainType)));
    }
    return *spell;
}

void SpellsConfig::OnLoaded() {
    // Selecting an activated spell selects a start spell, which would then never end.
    if (std::ranges::any_of(_startSpells, &SpellData::IsActivateSpell)) {
        throw engine::DataError("a start spell cannot be an activated spell");
    }
    // One path serves all roots, since CheckRecipe takes off what it puts on.
    std::vector<int> within;
    for (int index = 0; index < std::ssize(_spells); ++index) {
        CheckRecipe(index, within);
    }
}

// Walks depth first, with `within` as the current path and not a list of all spells seen, so two
// ingredients may name the same spell. If spell 0 needs 1 and 1 needs 0, the path is {0, 1} when 0
// comes up again, and it throws.
void SpellsConfig::CheckRecipe(int index, std::vector<int>& within) const {
    // An index outside the list ends this branch without an error.
    if (index < 0 || index >= std::ssize(_spells)) {
        return;
    }
    const SpellData& spell = _spells[static_cast<std::size_t>(index)];
    if (std::ranges::find(within, index) != within.end()) {
        throw engine::DataError(
            fmt::format("the recipe of spell {} ({}) contains itself", index, spell.Name()));
    }
    if (!spell.Data()) {
        return;
    }
    within.push_back(index);
    for (const SpellCraft& ingredient : spell.Data()->Craft()) {
        if (const auto* viaSpell = dynamic_cast<const CraftViaSpell*>(ingredient.Mode())) {
            CheckRecipe(viaSpell->SpellIndex, within);
        }
    }
    within.pop_back();
}

}  // namespace kit
