#pragma once

#include <cstdint>

#include "foundation/config/ObjectConfig.h"
#include "meta/shop/ShopItem.h"

namespace meta {

/// The daily reward's settings.
class StickyFactorConfig : public foundation::ObjectConfig<StickyFactorConfig> {
public:
    static void Describe(engine::Type<StickyFactorConfig>& type);

    std::uint32_t DelayBetweenNextRewardInSeconds = 86400;
    /// The track. Day n buys step n of its Upgrades; the popup has a cell for each of its Products.
    engine::Ref<ShopItem> Rewards;
};

}  // namespace meta
