#pragma once

#include "foundation/events/EventDisposal.h"

namespace foundation {

class EventDisposalExtension {
public:
    /// DisposeContainer::AddTo as a plain function.
    static DisposeContainer AddTo(const DisposeContainer& container, EventDisposal& disposal) {
        return container.AddTo(disposal);
    }
};

}  // namespace foundation
