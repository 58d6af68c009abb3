/*
 * Turns a request to show or hide into an animator state to play and an action for afterwards,
 * both handed to the TriggerProvider. Showing switches the object on before the state plays;
 * hiding switches it off only when the provider runs the action.
 */
#include "shell/roots/AnimatorRoot.h"

namespace shell {

void AnimatorRoot::AnimationKeys::Describe(engine::Type<AnimationKeys>& type) {
    type.Field("EnableKey", &AnimationKeys::EnableKey);
    type.Field("DisableKey", &AnimationKeys::DisableKey);
}

void AnimatorRoot::Describe(engine::Type<AnimatorRoot>& type) {
    type.Namespace("Toolkit.Providers.Root.DifferentTypes");
    type.Field("_subRoot", &AnimatorRoot::_subRoot);
    type.Field("_animator", &AnimatorRoot::_animator);
    type.Field("_triggerProvider", &AnimatorRoot::_triggerProvider);
    type.Field("_keys", &AnimatorRoot::_keys);
}

void AnimatorRoot::Enable(engine::Action onComplete) {
    _subRoot->SetActive(true);
    Play(_keys.EnableKey, std::move(onComplete));
}

void AnimatorRoot::Disable(engine::Action onComplete) {
    Play(_keys.DisableKey, [subRoot = _subRoot, onComplete = std::move(onComplete)] {
        // Off before onComplete, which may destroy the object's owner, as Popup's does.
        subRoot->SetActive(false);
        onComplete();
    });
}

void AnimatorRoot::Reset(engine::Object& parent) {
    // Inactive children count too, so a panel saved switched off is still found. _subRoot is not
    // filled here.
    _animator = parent.GetComponentInChildren<engine::Animator>(engine::Inactive::Include);
    _triggerProvider = parent.GetComponentInChildren<TriggerProvider>(engine::Inactive::Include);
}

void AnimatorRoot::Play(const std::string& state, engine::Action onComplete) const {
    _triggerProvider->Init([animator = _animator, state] { animator->Play(state); },
                           std::move(onComplete));
}

}  // namespace shell
