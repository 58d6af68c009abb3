#pragma once

#include "combat/damage/Elements.h"
#include "engine/scene/Component.h"

namespace game {

class GunDefinition;
class SpellController;
struct GunVisualData;

/// Makes a glove's spells.
class SpellCaster : public engine::Component {
public:
    static void Describe(engine::Type<SpellCaster>& type);

    /// Spawns and initialises a spell, and leaves it switched off until EnableSpell.
    void PrepareSpell(float power, bool isAoe);
    /// Switches on the spell prepared last, if it still exists.
    void EnableSpell();
    /// A bare copy of the template, as a child of the muzzle.
    engine::Ref<SpellController> SpawnProjectile(bool isAoe);

    const GunVisualData& GetVisualData() const;

private:
    engine::Ref<GunDefinition> _definition;
    engine::Ref<engine::Transform> _muzzlePoint;
    combat::HandType _hand = combat::HandType::None;

    engine::Ref<SpellController> _projectile;
};

}  // namespace game
