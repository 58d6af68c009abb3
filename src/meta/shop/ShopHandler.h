#pragma once

#include "engine/scene/Component.h"
#include "meta/shop/ShopItem.h"

namespace meta {

/// Code needs no instance; a button needs one on some object to call.
class ShopHandler : public engine::Component {
public:
    static void Describe(engine::Type<ShopHandler>& type);

    /// Buys as the item's own TryBuy does, and lets the player feel and hear a success.
    static bool TryBuy(engine::Ref<ShopItem> upgrade);

private:
    bool TryBuyWired(engine::Ref<ShopItem> upgrade) { return TryBuy(upgrade); }
};

}  // namespace meta
