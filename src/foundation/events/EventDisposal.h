#pragma once

#include <memory>
#include <vector>

#include "engine/core/Handler.h"

namespace foundation {

class EventDisposal;

/// Undoes one subscription, once. Its copies are all the same handle.
class DisposeContainer {
public:
    DisposeContainer() = default;
    explicit DisposeContainer(engine::Action disposeAction);

    void Invoke() const;

    /// Leaves the undoing to `disposal`, and gives this handle back.
    DisposeContainer AddTo(EventDisposal& disposal) const;

private:
    std::shared_ptr<engine::Action> _disposeAction;
};

/// One subscriber's subscriptions. Dispose in OnDisable what OnEnable subscribed, and in OnDestroy
/// what OnCreate or OnStart did.
class EventDisposal {
public:
    void Add(DisposeContainer container);

    /// Undoes them oldest first, including any added meanwhile. It can then be filled again.
    void Dispose();

private:
    std::vector<DisposeContainer> _disposeActions;
};

}  // namespace foundation
