#pragma once

#include "engine/scene/Component.h"

namespace game {

class EffectBar;

/// Marks the enemy that the player aims at. Only a marked enemy builds combos.
class TargetObserver : public engine::Component {
public:
    static void Describe(engine::Type<TargetObserver>& type);

    /// Does nothing when it is already as asked.
    void SetActivate(bool value);

private:
    engine::Ref<EffectBar> _effectBar;
    engine::Ref<engine::Object> _arrow;  ///< Optional.
    bool _target = false;
};

}  // namespace game
