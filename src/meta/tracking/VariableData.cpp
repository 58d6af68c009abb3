/*
 * Gives one float view of a record that keeps integer and float figures side by side. The getters
 * and setters pass a pair of fields to Read or Write, which choose one of the two by Type. The
 * field not chosen is left alone, so switching Type brings the other kind's figures back into
 * view.
 */
#include "meta/tracking/VariableData.h"

#include <stdexcept>

namespace meta {

void VariableData::Describe(engine::Type<VariableData>& type) {
    type.Namespace("Main.Meta.Analytics");
    type.Field("Key", &VariableData::Key);
    type.Field("Type", &VariableData::Type);
    type.Field("MaxIntValue", &VariableData::MaxIntValue);
    type.Field("CurrentIntValue", &VariableData::CurrentIntValue);
    type.Field("AddIntValue", &VariableData::AddIntValue);
    type.Field("ReducedIntValue", &VariableData::ReducedIntValue);
    type.Field("MaxFloatValue", &VariableData::MaxFloatValue);
    type.Field("CurrentFloatValue", &VariableData::CurrentFloatValue);
    type.Field("AddFloatValue", &VariableData::AddFloatValue);
    type.Field("ReducedFloatValue", &VariableData::ReducedFloatValue);
}

float VariableData::MaxValue() const {
    return Read(MaxIntValue, MaxFloatValue);
}

float VariableData::CurrentValue() const {
    return Read(CurrentIntValue, CurrentFloatValue);
}

float VariableData::AddValue() const {
    return Read(AddIntValue, AddFloatValue);
}

float VariableData::ReducedValue() const {
    return Read(ReducedIntValue, ReducedFloatValue);
}

void VariableData::SetMaxValue(float value) {
    Write(MaxIntValue, MaxFloatValue, value);
}

void VariableData::SetCurrentValue(float value) {
    Write(CurrentIntValue, CurrentFloatValue, value);
}

void VariableData::SetAddValue(float value) {
    Write(AddIntValue, AddFloatValue, value);
}

void VariableData::SetReducedValue(float value) {
    Write(ReducedIntValue, ReducedFloatValue, value);
}

float VariableData::GetValue(TrackingType trackingType) const {
    switch (trackingType) {
        case TrackingType::Max:
            return MaxValue();
        case TrackingType::Current:
            return CurrentValue();
        case TrackingType::Added:
            return AddValue();
        case TrackingType::Reduced:
            return ReducedValue();
    }
    // Reached only with a number that is no enumerator, since each enumerator returns above.
    throw std::out_of_range("trackingType");
}

bool VariableData::IsFloat() const {
    // An enum can hold a number that has no enumerator. Without this check such a Type would be
    // treated as Int.
    if (engine::EnumName(Type).empty()) {
        throw std::out_of_range("Type");
    }
    return Type == TrackingVariableType::Float;
}

float VariableData::Read(int whole, float fractional) const {
    // A float holds whole numbers exactly only up to 16777216, so a larger integer figure may come
    // back rounded: 16777217 reads as 16777216.
    return IsFloat() ? fractional : static_cast<float>(whole);
}

void VariableData::Write(int& whole, float& fractional, float value) const {
    if (IsFloat()) {
        fractional = value;
    } else {
        // Truncation drops the fraction toward zero before the conversion, so 2.9 is stored as 2
        // and -2.9 as -2.
        whole = engine::RoundToInt(std::trunc(value));
    }
}

}  // namespace meta
