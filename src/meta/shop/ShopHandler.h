#pragma once

#include "meta/shop/ShopItem.h"

namespace meta {

class ShopHandler {
public:
    /// Buys as the item's own TryBuy does, and lets the player feel and hear a success.
    static bool TryBuy(engine::Ref<ShopItem> upgrade);
};

}  // namespace meta
