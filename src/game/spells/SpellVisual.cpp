/*
 * Scales each visible part of a spell by its own multiplier times the power, starting from the
 * scale it already has. A scale of 2 with a multiplier of 0.5 and a power of 3 becomes 3.
 */
#include "game/spells/SpellVisual.h"

#include "engine/scene/Transform.h"

namespace game {

void SpellVisual::VisualContainer::Describe(engine::Type<VisualContainer>& type) {
    type.Field("_visual", &VisualContainer::_visual);
    type.Field("_multiplier", &VisualContainer::_multiplier);
}

void SpellVisual::Describe(engine::Type<SpellVisual>& type) {
    type.Field("_containers", &SpellVisual::_containers);
    type.Operation("SetupByPower", &SpellVisual::SetupByPower);
}

void SpellVisual::SetupByPower(float power) {
    for (const auto& [visual, multiplier] : _containers) {
        // A multiplier left at its default of 0 shrinks the part to nothing.
        visual->SetLocalScale(visual->LocalScale() * (multiplier * power));
    }
}

}  // namespace game
