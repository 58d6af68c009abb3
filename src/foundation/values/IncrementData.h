#pragma once

#include "engine/data/Type.h"

namespace foundation {

/// A number that starts somewhere and grows by steps.
template <class T>
struct IncrementData {
    static void Describe(engine::Type<IncrementData>& type) {
        type.Field("DefaultValue", &IncrementData::DefaultValue);
        type.Field("Increment", &IncrementData::Increment);
    }

    T DefaultValue{};
    T Increment{};
};

struct IntIncrement : IncrementData<int> {};
struct FloatIncrement : IncrementData<float> {};

}  // namespace foundation
