#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/data/Type.h"

namespace kit {

/// The element of a pick-up, and the main element of a spell.
enum class PickupType { Water, Fire, Lighting };
ENGINE_ENUM_NAMES(PickupType, Water, Fire, Lighting)

/// A kind of ingredient.
class ISpellCraft : public engine::Record {};

struct CraftViaPickup final : ISpellCraft {
    static void Describe(engine::Type<CraftViaPickup>& type);

    kit::PickupType PickupType = kit::PickupType::Water;
};

struct CraftViaSpell final : ISpellCraft {
    static void Describe(engine::Type<CraftViaSpell>& type);

    int SpellIndex = 0;  ///< Into SpellsConfig::Spells.
};

/// One ingredient of a spell's recipe.
class SpellCraft {
public:
    static void Describe(engine::Type<SpellCraft>& type);

    /// May be null.
    const ISpellCraft* Mode() const { return _mode.get(); }

    /// The pick-ups that it comes down to, in recipe order; none without a mode. Throws for a spell
    /// that does not exist, or that has an ingredient without a mode.
    std::optional<std::vector<PickupType>> GetBasicElements() const;

private:
    std::shared_ptr<ISpellCraft> _mode;
};

}  // namespace kit
