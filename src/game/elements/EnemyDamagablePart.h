#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace game {

/// Names an enemy's bones for the spells and finishers. It goes beside the Damageable.
class EnemyDamagablePart : public engine::Component {
public:
    static void Describe(engine::Type<EnemyDamagablePart>& type);

    /// What a mass lift holds the enemy by.
    engine::Ref<engine::Transform> Head() const { return _head; }
    /// Where finishers place things.
    engine::Ref<engine::Transform> Body() const { return _body; }
    /// The root of the skeleton, which the dark hole shrinks.
    engine::Ref<engine::Transform> Hips() const { return _hips; }
    /// What spells may aim at.
    const std::vector<engine::Ref<engine::Transform>>& Parts() const { return _parts; }

    /// A random one of Parts that is not cut off; the first when all are. Throws when it is empty.
    engine::Ref<engine::Transform> GetPart() const;

private:
    engine::Ref<engine::Transform> _head;
    engine::Ref<engine::Transform> _body;
    engine::Ref<engine::Transform> _hips;
    std::vector<engine::Ref<engine::Transform>> _parts;
};

}  // namespace game
