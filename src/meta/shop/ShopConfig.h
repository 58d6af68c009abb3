#pragma once

#include <ranges>
#include <vector>

#include "foundation/config/ObjectConfig.h"
#include "meta/shop/ShopItem.h"

namespace meta {

/// The shop's items, in the order that wins unlock them.
class ShopConfig : public foundation::ObjectConfig<ShopConfig> {
public:
    static void Describe(engine::Type<ShopConfig>& type);

    /// An item is asked only when the walk comes to it.
    auto GetLocked() const { return _items | std::views::filter(&IsLocked); }
    int Count() const { return static_cast<int>(_items.size()); }

private:
    static bool IsLocked(engine::Ref<ShopItem> item) { return !item->IsUnlocked(); }

    std::vector<engine::Ref<ShopItem>> _items;
};

}  // namespace meta
