#pragma once

namespace foundation {

/// One test on a transition. A kind that data can pick also derives from engine::Record.
class IStateTransitionCondition {
public:
    virtual ~IStateTransitionCondition() = default;
    virtual bool IsMet() = 0;
};

}  // namespace foundation
