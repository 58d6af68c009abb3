/*
 * Ends subscriptions by setting a flag shared with whoever makes the calls. A handle refers to it
 * only weakly, so a subscription that its source has dropped counts as ended.
 */
#include "engine/time/Disposable.h"

namespace engine {

bool Disposable::IsActive() const {
    const std::shared_ptr<Subscription> subscription = _subscription.lock();
    return subscription && !subscription->ended;
}

void Disposable::Dispose() const {
    if (const std::shared_ptr<Subscription> subscription = _subscription.lock()) {
        subscription->ended = true;
    }
}

void CompositeDisposable::Add(Disposable disposable) {
    if (_disposed) {
        disposable.Dispose();
        return;
    }
    // Ended members are swept out here, so a long-lived group does not keep piling them up.
    std::erase_if(_members, [](const Disposable& member) { return !member.IsActive(); });
    _members.push_back(std::move(disposable));
}

void CompositeDisposable::Clear() {
    for (const Disposable& member : _members) {
        member.Dispose();
    }
    _members.clear();
}

void CompositeDisposable::Dispose() {
    _disposed = true;
    Clear();
}

}  // namespace engine
