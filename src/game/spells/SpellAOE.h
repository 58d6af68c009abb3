#pragma once

#include "engine/scene/Component.h"
#include "foundation/events/EventDisposal.h"

namespace game {

/// Swings an area spell sideways with the on-screen stick while a press is held.
class SpellAOE : public engine::Component {
private:
    void OnCreate() override;
    void OnDestroy() override;
    void Aim();

    foundation::EventDisposal _disposal;
};

}  // namespace game
