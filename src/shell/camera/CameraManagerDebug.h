#pragma once

#include "engine/input/Key.h"
#include "engine/scene/Component.h"

namespace shell {

/// Steps through the camera rig's states by key.
class CameraManagerDebug : public engine::Component {
public:
    static void Describe(engine::Type<CameraManagerDebug>& type);

private:
    void OnFrame() override;

    engine::Key _nextStateKey = engine::Key::E;
    engine::Key _previousStateKey = engine::Key::Q;
};

}  // namespace shell
