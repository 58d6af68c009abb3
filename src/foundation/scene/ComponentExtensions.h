#pragma once

#include <ranges>

#include "engine/scene/Component.h"

namespace foundation {

class ComponentExtensions {
public:
    /// Of a range of Refs to components, the first that lives on an active object, or unset.
    template <std::ranges::input_range Range>
    static std::ranges::range_value_t<Range> GetSingleActive(Range&& collection) {
        for (const auto& component : collection) {
            if (component && component->GetObject().IsActive()) {
                return component;
            }
        }
        return nullptr;
    }
};

}  // namespace foundation
