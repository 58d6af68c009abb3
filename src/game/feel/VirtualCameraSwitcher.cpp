/*
 * Selects a camera by moving one step of priority from the outgoing camera to the incoming one.
 * `_current` records which camera holds the step.
 */
#include "game/feel/VirtualCameraSwitcher.h"

#include <algorithm>

#include "engine/camera/VirtualCamera.h"

namespace game {

void VirtualCameraSwitcher::Describe(engine::Type<VirtualCameraSwitcher>& type) {
    type.Field("_priorityStep", &VirtualCameraSwitcher::_priorityStep);
    type.Field("_startCamera", &VirtualCameraSwitcher::_startCamera);
    type.Field("_cameras", &VirtualCameraSwitcher::_cameras);
    type.Operation("ChangeCamera", &VirtualCameraSwitcher::ChangeCamera);
    type.Operation("SetNext", &VirtualCameraSwitcher::SetNext);
}

void VirtualCameraSwitcher::ChangeCamera(engine::Ref<engine::VirtualCamera> camera) {
    if (!_current) {
        _current = _startCamera;
    }
    // Taking before giving, with the priority read again in between, leaves a camera that replaces
    // itself unchanged: 10, 9, 10.
    _current->SetPriority(_current->Priority() - _priorityStep);
    camera->SetPriority(camera->Priority() + _priorityStep);
    _current = camera;
}

void VirtualCameraSwitcher::SetNext() {
    // A camera that is not listed counts as one past the last.
    const auto current = _current ? std::ranges::find(_cameras, _current) : _cameras.begin();
    // With three cameras and the last one current, this is 3 and wraps to 0; an unlisted camera
    // gives 4 and wraps too. On an empty list at() throws.
    const auto next = static_cast<std::size_t>(current - _cameras.begin()) + 1;
    ChangeCamera(_cameras.at(next < _cameras.size() ? next : 0));
}

void VirtualCameraSwitcher::OnReset() {
    _cameras = GetComponentsInChildren<engine::VirtualCamera>(engine::Inactive::Include);
}

}  // namespace game
