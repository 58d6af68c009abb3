#pragma once

#include <vector>

#include "meta/shop/ShopItem.h"
#include "meta/views/PriceUI.h"

namespace meta {

class ShopItemUI;

namespace shop {

/// The rows of one shop list, of which one is selected.
class SelectionContext : public engine::Component {
public:
    static void Describe(engine::Type<SelectionContext>& type);

    /// Moves the mark, and tells both items' selectors.
    void Select(engine::Ref<ShopItemUI> itemUI);

    std::vector<engine::Ref<ShopItemUI>> Context;

private:
    void OnStart() override;

    engine::Ref<ShopItemUI> _previewSelected;
};

}  // namespace shop

/// The button of a shop item. It shows what the next purchase costs, and nothing while locked.
class ShopItemUI : public engine::Component {
public:
    static void Describe(engine::Type<ShopItemUI>& type);

    /// Buys an unlocked item, and previews a locked one.
    void Select();

    engine::Ref<ShopItem> Item;
    engine::Ref<shop::SelectionContext> SelectContext;
    engine::Ref<shop::PriceUI> PriceVisualizer;
    engine::Ref<shell::UIElement> Selection;  ///< Shown while this is the selected row.

private:
    void OnEnable() override { Refresh(); }

    void Refresh();
};

/// Ties an object to a shop item. It shows nothing.
class UnlockableShopItemUI : public engine::Component {
public:
    static void Describe(engine::Type<UnlockableShopItemUI>& type);

    engine::Ref<ShopItem> AttachedItem;

private:
    Product _product;
};

}  // namespace meta
