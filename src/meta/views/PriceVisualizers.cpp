/*
 * Draws a price in one of two ways: as an amount with the currency's icon, or as a free look that
 * has nothing to fill in. Callers ask CanShowPrice first and call Show only when it agrees.
 */
#include "meta/views/PriceVisualizers.h"

#include <fmt/core.h>

namespace meta {

void CurrencyPriceVisualizer::Describe(engine::Type<CurrencyPriceVisualizer>& type) {
    type.Namespace("Main.UI.Economic");
    // The two template and abstract classes in between declare no Describe of their own, so
    // UIElement is named as the base.
    type.Extends<UIElement>();
    type.Field("_text", &CurrencyPriceVisualizer::_text);
    type.Field("_textFormat", &CurrencyPriceVisualizer::_textFormat);
    type.Field("_icon", &CurrencyPriceVisualizer::_icon);
    type.Field("_canBuyColor", &CurrencyPriceVisualizer::_canBuyColor);
    type.Field("_cannotBuyColor", &CurrencyPriceVisualizer::_cannotBuyColor);
}

void CurrencyPriceVisualizer::Show(const CurrencyPrice& price, bool canBuy) {
    // The format is a field, so it has to be parsed at run time. For 50, "x{0}" gives x50, and the
    // shop's "{0}" gives 50.
    _text->SetText(fmt::format(fmt::runtime(_textFormat), price.Count));
    _text->SetColor(canBuy ? _canBuyColor : _cannotBuyColor);
    _icon->SetSprite(price.Currency->ShopIcon);
}

void FreePriceVisualizer::Describe(engine::Type<FreePriceVisualizer>& type) {
    type.Namespace("Main.UI.Economic");
    type.Extends<UIElement>();
}

bool FreePriceVisualizer::CanShowPrice(const IPrice* price) const {
    // Null is tested apart, since dynamic_cast of null also gives null and would look like another
    // kind of price.
    return price == nullptr || dynamic_cast<const Free*>(price) != nullptr;
}

void shop::CurrencyPriceVisualizer::Describe(engine::Type<CurrencyPriceVisualizer>& type) {
    type.Namespace("Main.UI.Shop");
    type.Extends<meta::CurrencyPriceVisualizer>();
}

void shop::FreePriceVisualizer::Describe(engine::Type<FreePriceVisualizer>& type) {
    type.Namespace("Main.UI.Shop");
    type.Extends<meta::FreePriceVisualizer>();
}

}  // namespace meta
