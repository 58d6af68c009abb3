#pragma once

#include <vector>

#include "foundation/config/ObjectConfig.h"
#include "meta/economy/Currency.h"

namespace meta {

class CurrencyConfig : public foundation::ObjectConfig<CurrencyConfig> {
public:
    static void Describe(engine::Type<CurrencyConfig>& type);

    /// The currencies that the console can name.
    std::vector<engine::Ref<Currency>> UsedInGame;
};

}  // namespace meta
