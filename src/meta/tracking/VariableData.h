#pragma once

#include <string>

#include "engine/data/Type.h"

namespace meta {

enum class TrackingVariableType { Int, Float };
ENGINE_ENUM_NAMES(TrackingVariableType, Int, Float)

/// Which figure of a variable a consumer reads.
enum class TrackingType { Max, Current, Added, Reduced };
ENGINE_ENUM_NAMES(TrackingType, Max, Current, Added, Reduced)

/// The saved record of a tracked variable: its highest and its current value, and the sums of its
/// increases and of its decreases. Integer and float updates each keep their own four figures.
struct VariableData {
    static void Describe(engine::Type<VariableData>& type);

    // These pick the figure by Type, and throw when that is no member.
    float MaxValue() const;
    float CurrentValue() const;
    float AddValue() const;
    float ReducedValue() const;
    void SetMaxValue(float value);
    void SetCurrentValue(float value);
    void SetAddValue(float value);
    void SetReducedValue(float value);

    float GetValue(TrackingType trackingType) const;

    bool operator==(const VariableData&) const = default;

    std::string Key;
    TrackingVariableType Type = TrackingVariableType::Int;  ///< The kind of the last update.
    int MaxIntValue = 0;
    int CurrentIntValue = 0;
    int AddIntValue = 0;
    int ReducedIntValue = 0;
    float MaxFloatValue = 0.0f;
    float CurrentFloatValue = 0.0f;
    float AddFloatValue = 0.0f;
    float ReducedFloatValue = 0.0f;

private:
    bool IsFloat() const;
    float Read(int whole, float fractional) const;
    void Write(int& whole, float& fractional, float value) const;
};

}  // namespace meta
