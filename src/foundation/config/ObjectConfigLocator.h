#pragma once

#include <vector>

#include "foundation/config/ObjectConfig.h"

namespace foundation {

/// Lists the configurations, in the order by which the developer console numbers them.
class ObjectConfigLocator {
public:
    /// Loads them all, so one missing asset fails the whole listing.
    static std::vector<engine::Ref<ObjectConfig<>>> GetAllConfigs();

    /// Those that are a T.
    template <class T>
    static std::vector<engine::Ref<T>> GetAllConfigs() {
        std::vector<engine::Ref<T>> matches;
        for (const engine::Ref<ObjectConfig<>>& config : GetAllConfigs()) {
            if (const engine::Ref<T> match = config.As<T>()) {
                matches.push_back(match);
            }
        }
        return matches;
    }
};

}  // namespace foundation
