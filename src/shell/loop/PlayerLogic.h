#pragma once

#include "engine/scene/Component.h"
#include "foundation/events/EventDisposal.h"
#include "shell/NewestInstance.h"

namespace shell {

class LevelDataBase;

/// Hands the player out with "SetPlayer" at every restart. Falling enemies take the height of its
/// object for that of the ground.
class PlayerLogic : public engine::Component, public NewestInstance<PlayerLogic> {
private:
    void OnCreate() override;
    void OnDestroy() override;

    void Initialize(engine::Ref<LevelDataBase> data);
    void GeneratePlayer();

    foundation::EventDisposal disp;
};

}  // namespace shell
