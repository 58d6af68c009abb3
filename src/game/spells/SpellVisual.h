#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace game {

/// Sizes the visible parts of a spell by its power.
class SpellVisual : public engine::Component {
public:
    struct VisualContainer {
        static void Describe(engine::Type<VisualContainer>& type);

        engine::Ref<engine::Transform> _visual;
        float _multiplier = 0.0f;
    };

    static void Describe(engine::Type<SpellVisual>& type);

    /// Multiplies the scales, so call it once.
    void SetupByPower(float power);

private:
    std::vector<VisualContainer> _containers;
};

}  // namespace game
