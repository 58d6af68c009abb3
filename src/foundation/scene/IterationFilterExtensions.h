#pragma once

#include <type_traits>

#include "foundation/scene/IterationFilter.h"

namespace foundation {

class IterationFilterExtensions {
public:
    /// Whether the element is in the filter's ignore set, or fails one of its conditions.
    template <class T>
    static bool NeedIgnore(const IterationFilter<T>& filter,
                           std::type_identity_t<engine::Ref<T>> component) {
        return filter.NeedIgnore(component);
    }
};

}  // namespace foundation
