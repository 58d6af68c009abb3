#pragma once

#include <string>

#include "engine/data/Type.h"

namespace meta::conditions {

/// A condition that keeps its own count.
class IUnlockCondition {
public:
    virtual ~IUnlockCondition() = default;

    virtual bool IsMet() const = 0;
    /// Counts one more.
    virtual void Process() = 0;
    virtual void Clear() = 0;
};

/// A counter that is saved as a text.
class SavedCounterCondition : public engine::Record, public IUnlockCondition {
public:
    static void Describe(engine::Type<SavedCounterCondition>& type);

    /// Already one short of RequiredCount: it is asked before the occasion at hand is counted.
    bool IsMet() const override { return Counter() > RequiredCount - 2.0; }
    void Process() override { SetCounter(Counter() + 1.0); }
    void Clear() override { SetCounter(0.0); }

    int RequiredCount = 5;

private:
    double Counter() const;
    void SetCounter(double count);

    std::string _prefsKey;
};

}  // namespace meta::conditions
