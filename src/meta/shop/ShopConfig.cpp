/*
 * Registers the item list that GetLocked and Count read.
 */
#include "meta/shop/ShopConfig.h"

namespace meta {

void ShopConfig::Describe(engine::Type<ShopConfig>& type) {
    type.Namespace("Main.Meta.Unlocks");
    type.Field("_items", &ShopConfig::_items);
}

}  // namespace meta
