/*
 * Picks at random the bone a spell acts on, leaving out limbs that are cut off, and registers the
 * bone fields by name.
 */
#include "game/elements/EnemyDamagablePart.h"

#include <ranges>

#include "foundation/scene/CollectionExtensions.h"

namespace game {

void EnemyDamagablePart::Describe(engine::Type<EnemyDamagablePart>& type) {
    type.Field("Head", &EnemyDamagablePart::_head);
    type.Field("Body", &EnemyDamagablePart::_body);
    type.Field("Hips", &EnemyDamagablePart::_hips);
    type.Field("_parts", &EnemyDamagablePart::_parts);
}

engine::Ref<engine::Transform> EnemyDamagablePart::GetPart() const {
    // A limb is cut off by scaling it to nothing.
    const auto isAttached = [](const auto& part) { return part->LocalScale().x > 0.0f; };
    const engine::Ref<engine::Transform> part =
        foundation::CollectionExtensions::RandomElement(_parts | std::views::filter(isAttached));
    // With every part at scale 0 the filter lets nothing through, and the first part stands in.
    return part ? part : _parts.at(0);
}

}  // namespace game
