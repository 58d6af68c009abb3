#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace game {

/// Shows a copy of each template for a moment, so that their first real use does not stutter. It
/// works once: disabled, it removes itself.
class PrewarmTemplates : public engine::Component {
public:
    static void Describe(engine::Type<PrewarmTemplates>& type);

private:
    void OnEnable() override;
    void OnDisable() override;

    std::vector<engine::Ref<engine::Object>> _templates;
    engine::Ref<engine::Transform> _parent;
    float _duration = 0.0f;  ///< Seconds of game time.

    std::vector<engine::Ref<engine::Object>> _instances;
};

}  // namespace game
