/*
 * Runs the rows of a shop list: a press on a row either buys its item or, while that is locked,
 * moves the list's selection to it. SelectionContext remembers the selected row, so that it can
 * undo the old selection before making the new one. A row redraws its price when it is enabled and
 * after its own purchase.
 */
#include "meta/shop/ShopItemUI.h"

namespace meta {

void shop::SelectionContext::Describe(engine::Type<SelectionContext>& type) {
    type.Namespace("Main.UI.Shop");
    type.Field("Context", &SelectionContext::Context);
    type.Operation("Select", &SelectionContext::Select);
}

// The old row is undone first, so choosing the same row again still ends with it selected and
// marked. Items without a selector only get the mark.
void shop::SelectionContext::Select(engine::Ref<ShopItemUI> itemUI) {
    if (_previewSelected) {
        if (const std::shared_ptr<ISelected>& selector = _previewSelected->Item->Selected) {
            selector->Deselect();
        }
        _previewSelected->Selection->SetActive(false);
    }
    if (const std::shared_ptr<ISelected>& selector = itemUI->Item->Selected) {
        selector->Select();
    }
    itemUI->Selection->SetActive(true);
    _previewSelected = itemUI;
}

void shop::SelectionContext::OnStart() {
    for (const engine::Ref<ShopItemUI>& row : Context) {
        const std::shared_ptr<ISelected>& selector = row->Item->Selected;
        if (selector && selector->IsSelected()) {
            // Goes through Select to fill _previewSelected as well; without that, the next choice
            // would leave this row marked. If several rows report being selected, the last one
            // keeps the mark.
            Select(row);
        } else {
            row->Selection->SetActive(false);
        }
    }
}

void ShopItemUI::Describe(engine::Type<ShopItemUI>& type) {
    type.Namespace("Main.UI.Shop");
    type.Field("Item", &ShopItemUI::Item);
    type.Field("SelectContext", &ShopItemUI::SelectContext);
    type.Field("PriceVisualizer", &ShopItemUI::PriceVisualizer);
    type.Field("Selection", &ShopItemUI::Selection);
    type.Operation("Select", &ShopItemUI::Select);
}

void ShopItemUI::Select() {
    if (!Item->IsUnlocked()) {
        SelectContext->Select(this);
    } else if (Item->TryBuy()) {
        Refresh();
    }
}

void ShopItemUI::Refresh() {
    PriceVisualizer->SetActive(Item->IsUnlocked());
    if (Item->IsUnlocked()) {
        PriceVisualizer->SetPrice(Item->NextPrice().get(), Item->CanBuy());
    }
}

void UnlockableShopItemUI::Describe(engine::Type<UnlockableShopItemUI>& type) {
    type.Namespace("Main.UI.Shop");
    type.Field("AttachedItem", &UnlockableShopItemUI::AttachedItem);
    type.Field("_product", &UnlockableShopItemUI::_product);
}

}  // namespace meta
