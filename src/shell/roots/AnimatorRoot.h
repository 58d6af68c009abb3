#pragma once

#include <string>

#include "engine/animation/Animator.h"
#include "shell/roots/RootProvider.h"
#include "shell/roots/TriggerProvider.h"

namespace shell {

/// Shows and hides by playing an animator's states. A TriggerProvider says when each is over.
class AnimatorRoot : public RootProvider {
public:
    /// The names of the two states.
    struct AnimationKeys {
        static void Describe(engine::Type<AnimationKeys>& type);

        std::string EnableKey = "Open";
        std::string DisableKey = "Close";
    };

    static void Describe(engine::Type<AnimatorRoot>& type);

    /// False too while a parent is off.
    bool IsActive() const override { return _subRoot->IsActive(); }
    engine::Object& Root() const override { return *_subRoot; }
    void Enable(engine::Action onComplete) override;
    /// `onComplete` runs once the object is off.
    void Disable(engine::Action onComplete) override;
    void Reset(engine::Object& parent) override;

private:
    void Play(const std::string& state, engine::Action onComplete) const;

    engine::Ref<engine::Object> _subRoot;
    engine::Ref<engine::Animator> _animator;
    engine::Ref<TriggerProvider> _triggerProvider;
    AnimationKeys _keys;
};

}  // namespace shell
