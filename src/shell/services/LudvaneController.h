#pragma once

#include "engine/scene/Component.h"
#include "foundation/events/EventDisposal.h"

namespace shell {

/// Reports the start and the result of every level to the publisher, while its service is live.
class LudvaneController : public engine::Component {
private:
    void OnCreate() override;
    void OnDestroy() override { _disposal.Dispose(); }

    static void Play();
    static void Win();
    static void Lose();

    foundation::EventDisposal _disposal;
};

}  // namespace shell
