/*
 * Two ways to time a pair of callbacks. The first keeps them in events, which Init and the
 * operations registered in Describe raise; the second runs the start directly and leaves the
 * completion to a timer. In both, Init first clears what an earlier Init left waiting.
 */
#include "shell/roots/TriggerProvider.h"

#include <utility>

#include "engine/time/Timers.h"

namespace shell {

void AnimationTriggerProvider::Describe(engine::Type<AnimationTriggerProvider>& type) {
    type.Namespace("Toolkit.Providers.Trigger");
    type.Operation("OnStarted", &AnimationTriggerProvider::OnStarted);
    type.Operation("OnCompleted", &AnimationTriggerProvider::OnCompleted);
}

void AnimationTriggerProvider::Init(engine::Action onStarted, engine::Action onCompleted) {
    Started.Clear();
    Started.Add(std::move(onStarted));
    Completed.Clear();
    Completed.Add(std::move(onCompleted));
    OnStarted();
}

void AnimationTriggerProvider::OnStarted() {
    // The event is emptied before its handlers run, so a clip that also calls OnStarted after Init
    // finds nothing left to run.
    std::exchange(Started, {}).Invoke();
}

void AnimationTriggerProvider::OnCompleted() {
    // Emptied first, since a completion may begin the next show or hide.
    std::exchange(Completed, {}).Invoke();
}

void DelayTriggerProvider::Describe(engine::Type<DelayTriggerProvider>& type) {
    type.Namespace("Toolkit.Providers.Trigger");
    type.Field("_delay", &DelayTriggerProvider::_delay);
}

void DelayTriggerProvider::Init(engine::Action onStarted, engine::Action onCompleted) {
    _disposables.Clear();
    onStarted();
    _disposables.Add(engine::Timers::After(_delay, {this, std::move(onCompleted)}));
}

}  // namespace shell
