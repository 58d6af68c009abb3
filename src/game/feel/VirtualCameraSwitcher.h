#pragma once

#include <vector>

#include "foundation/timing/ExtendedComponent.h"

namespace engine {
class VirtualCamera;
}

namespace game {

/// Hands a step of priority from one virtual camera to the next. The start camera is taken to hold
/// that step already.
class VirtualCameraSwitcher : public foundation::CoreExtendedComponent {
public:
    static void Describe(engine::Type<VirtualCameraSwitcher>& type);

    void ChangeCamera(engine::Ref<engine::VirtualCamera> camera);
    /// After the last comes the first.
    void SetNext();

private:
    void OnReset() override;
    void OnStart() override { ChangeCamera(_startCamera); }

    int _priorityStep = 1;
    engine::Ref<engine::VirtualCamera> _startCamera;
    std::vector<engine::Ref<engine::VirtualCamera>> _cameras;

    engine::Ref<engine::VirtualCamera> _current;
};

}  // namespace game
