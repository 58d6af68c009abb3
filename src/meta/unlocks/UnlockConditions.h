#pragma once

#include <memory>
#include <string>
#include <vector>

#include "meta/tracking/VariableTracker.h"

namespace meta {

class IUnlockCondition {
public:
    virtual ~IUnlockCondition() = default;

    virtual bool IsMatch() const = 0;
    /// 0 for nothing done, 1 when met, and more beyond that. The goal must be above 0.
    virtual float Progress() const = 0;
};

using UnlockConditionList = std::vector<std::shared_ptr<IUnlockCondition>>;

/// A saved integer has reached a value.
class CheckSavedValue : public engine::Record, public IUnlockCondition {
public:
    static void Describe(engine::Type<CheckSavedValue>& type);

    int SavedValue() const;

    bool IsMatch() const override { return SavedValue() >= _requiredValue; }
    float Progress() const override;

private:
    std::string _key;
    int _requiredValue = 0;
};

/// A figure of a tracked variable has reached a value.
class CheckTrackingVariable : public engine::Record, public IUnlockCondition {
public:
    static void Describe(engine::Type<CheckTrackingVariable>& type);

    bool IsMatch() const override { return Value() >= Target; }
    float Progress() const override { return Value() / Target; }

    TrackingVariable Variable;
    meta::TrackingType TrackingType = meta::TrackingType::Max;
    float Target = 0.0f;

private:
    float Value() const { return Variable.GetData().GetValue(TrackingType); }
};

}  // namespace meta
