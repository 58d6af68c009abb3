/*
 * Handles that undo a subscription, and the list that collects them. Copies share one action, so
 * invoking any of them uses it up for all.
 */
#include "foundation/events/EventDisposal.h"

#include <utility>

namespace foundation {

DisposeContainer::DisposeContainer(engine::Action disposeAction)
    : _disposeAction(std::make_shared<engine::Action>(std::move(disposeAction))) {}

void DisposeContainer::Invoke() const {
    if (_disposeAction) {
        // Emptied before the call, so the undo cannot run again through a copy.
        std::exchange(*_disposeAction, nullptr)();
    }
}

DisposeContainer DisposeContainer::AddTo(EventDisposal& disposal) const {
    disposal.Add(*this);
    return *this;
}

void EventDisposal::Add(DisposeContainer container) {
    _disposeActions.push_back(std::move(container));
}

void EventDisposal::Dispose() {
    while (!_disposeActions.empty()) {
        // Taken off the list before it runs, so the undo may itself add to the list.
        const DisposeContainer oldest = std::move(_disposeActions.front());
        _disposeActions.erase(_disposeActions.begin());
        oldest.Invoke();
    }
}

}  // namespace foundation
