#pragma once

#include <vector>

#include "foundation/config/ObjectConfig.h"
#include "kit/spells/SpellData.h"

namespace kit {

/// The spells of the weapon kit. It is refused when a recipe contains itself, or a start spell is
/// an activated one.
class SpellsConfig : public foundation::ObjectConfig<SpellsConfig> {
public:
    static void Describe(engine::Type<SpellsConfig>& type);

    /// The base spell of each element.
    const std::vector<SpellData>& StartSpells() const { return _startSpells; }
    /// Those that recipes refer to by index.
    const std::vector<SpellData>& Spells() const { return _spells; }

    /// The first start spell of that element, or null. For use within one call.
    const SpellData* FindStartSpell(PickupType mainType) const;
    /// The same, but it throws when there is none.
    const SpellData& GetStartSpell(PickupType mainType) const;

private:
    void OnLoaded() override;

    /// `within` lists the spells whose recipes lead to this one.
    void CheckRecipe(int index, std::vector<int>& within) const;

    std::vector<SpellData> _startSpells;
    std::vector<SpellData> _spells;
};

}  // namespace kit
