/*
 * Plays a named clip on the rig's animator while the state switcher is frozen, so that the states
 * and the clip do not both move the rig. Play freezes the states, stores the end action and starts
 * the clip. EndAnimation runs that action, may disable the animator, and lets the states update
 * again.
 */
#include "shell/camera/CameraAnimator.h"

#include <utility>

#include "shell/camera/CameraManager.h"
#include "shell/camera/CameraStateSwitcher.h"

namespace shell {

void CameraAnimator::Describe(engine::Type<CameraAnimator>& type) {
    type.Namespace("Main");
    type.Field("_animator", &CameraAnimator::_animator);
    type.Field("_disableOnCompletion", &CameraAnimator::_disableOnCompletion);
    type.Operation("Play", &CameraAnimator::WiredPlay);
    type.Operation("EndAnimation", &CameraAnimator::EndAnimation);
    type.Operation("OnAnimationStarting", &CameraAnimator::OnAnimationStarting);
    type.Operation("OnAnimationCompleted", &CameraAnimator::OnAnimationCompleted);
}

void CameraAnimator::Play(std::string_view name, engine::Action endAction, bool needDisable) {
    OnAnimationStarting();
    _endAction = std::move(endAction);
    _disableOnCompletion = needDisable;
    // The end of the animation before may have disabled it.
    _animator->SetEnabled(true);
    _animator->Play(name);
}

void CameraAnimator::EndAnimation() {
    // The member is emptied before the call, so a second EndAnimation does not run the same action
    // again.
    std::exchange(_endAction, {})();
    if (_disableOnCompletion) {
        _animator->SetEnabled(false);
    }
    OnAnimationCompleted();
}

void CameraAnimator::OnAnimationStarting() {
    CameraManager::Instance()->States()->Freeze();
}

void CameraAnimator::OnAnimationCompleted() {
    CameraManager::Instance()->States()->Unfreeze();
}

}  // namespace shell
