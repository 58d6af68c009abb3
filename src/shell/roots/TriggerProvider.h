#pragma once

#include "engine/core/Event.h"
#include "engine/time/Disposable.h"
#include "foundation/timing/ExtendedComponent.h"

namespace shell {

/// Tells an AnimatorRoot when its animation starts and when it is over.
class TriggerProvider : public foundation::CoreExtendedComponent {
public:
    /// Runs `onStarted` at once. A completion that is still pending from before is dropped.
    virtual void Init(engine::Action onStarted, engine::Action onCompleted) = 0;
};

/// Completes when the clip's own event calls OnCompleted, and never without one.
class AnimationTriggerProvider : public TriggerProvider {
public:
    static void Describe(engine::Type<AnimationTriggerProvider>& type);

    void Init(engine::Action onStarted, engine::Action onCompleted) override;
    void OnStarted();
    void OnCompleted();

    // Each is emptied when it is raised, and by Init.
    engine::Event<> Started;
    engine::Event<> Completed;
};

/// Completes after a fixed time.
class DelayTriggerProvider : public TriggerProvider {
public:
    static void Describe(engine::Type<DelayTriggerProvider>& type);

    void Init(engine::Action onStarted, engine::Action onCompleted) override;

private:
    float _delay = 0.2f;  ///< Seconds of game time.
    engine::CompositeDisposable _disposables;
};

}  // namespace shell
