#pragma once

#include "engine/scene/Component.h"
#include "shell/NewestInstance.h"

namespace combat {
class Damageable;
}

namespace shell {

/// The root of the player's object. Its death fails the level.
class Player : public engine::Component, public NewestInstance<Player> {
public:
    static void Describe(engine::Type<Player>& type);

    engine::Ref<combat::Damageable> Damageable;
    engine::Ref<engine::Object> Camera;
    bool AOECast = false;   ///< An area spell is being cast.
    bool Joystick = false;  ///< The view is steered by dragging.

private:
    void OnCreate() override;
    void OnDestroy() override;

    void OnDied(combat::Damageable& damageable);
};

}  // namespace shell
