#pragma once

#include "engine/scene/Component.h"

namespace combat {
class Damageable;
}  // namespace combat

namespace game {

/// Something breakable: while enabled, its death is heard.
class Obstacle : public engine::Component {
public:
    static void Describe(engine::Type<Obstacle>& type);

private:
    void OnEnable() override;
    void OnDisable() override;

    void OnDied(combat::Damageable& damageable);

    engine::Ref<combat::Damageable> _damageable;
};

}  // namespace game
