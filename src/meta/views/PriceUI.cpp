/*
 * Offers a price to each look in a list, switching on those that can show it and switching off the
 * rest.
 */
#include "meta/views/PriceUI.h"

namespace meta {

void PriceUI::Describe(engine::Type<PriceUI>& type) {
    type.Namespace("Main.UI.Economic");
    type.Extends<UIElement>();
    type.Field("_prices", &PriceUI::_prices);
}

void PriceUI::SetPrice(const IPrice* price, bool canBuy) {
    for (const engine::Ref<PriceVisualizerBase>& look : _prices) {
        const bool canShow = look->CanShowPrice(price);
        // Set for every look on every call, so one left active by an earlier price is hidden
        // again.
        look->SetActive(canShow);
        if (canShow) {
            look->Show(price, canBuy);
        }
    }
}

void PricePresenter::Describe(engine::Type<PricePresenter>& type) {
    type.Namespace("Main.UI.Economic");
    type.Extends<PriceUI>();
    // The explicit argument type picks the overload without canBuy, which asks the price itself
    // and takes null as payable.
    type.Operation<const std::shared_ptr<IPrice>&>("UpdateView", &PricePresenter::UpdateView);
}

void shop::PriceUI::Describe(engine::Type<PriceUI>& type) {
    type.Namespace("Main.UI.Shop");
    // Plain PriceUI means the shop class in here, so the base has to be written with meta.
    type.Extends<meta::PriceUI>();
}

}  // namespace meta
