/*
 * Drives a card that shows, sells and puts on hand skins. Its own skin, _skin, fixes the hand and
 * is what Select puts on, while _selectedSkinIndex is the skin on view, which BuyButton buys.
 * Changes of the worn skin or of the currencies in its own skin's price lead to Refresh, which
 * redraws the picture, price and button.
 */
#include "meta/skins/SkinSelector.h"

#include "meta/skins/SkinsManager.h"

namespace meta {

void SkinSelector::Describe(engine::Type<SkinSelector>& type) {
    type.Namespace("Main.UI.Skins");
    type.Field("_skin", &SkinSelector::_skin);
    type.Field("_selected", &SkinSelector::_selected);
    type.Field("_buttonView", &SkinSelector::_buttonView);
    type.Field("_pricePresenter", &SkinSelector::_pricePresenter);
    type.Field("_onBought", &SkinSelector::_onBought);
    type.Operation("ClickToSkinIndex", &SkinSelector::ClickToSkinIndex);
    type.Operation("BuyButton", &SkinSelector::BuyButton);
    type.Operation("Select", &SkinSelector::Select);
    type.Operation("SelectByIndex", &SkinSelector::SelectByIndex);
}

void SkinSelector::ClickToSkinIndex(int index) {
    _selectedSkinIndex = Hand().Config().LoopIndex(index);
    Refresh();
}

void SkinSelector::BuyButton() {
    const std::shared_ptr<IPrice> price =
        Hand().Config().GetSkin(_selectedSkinIndex)->ShopDefaultPrice;
    // A skin without a price is free. The check has to come before Buy(), so that nothing is
    // charged for a skin that is open already.
    if (Hand().IsSkinOpen(_selectedSkinIndex) || (price && !price->IsCanBuy())) {
        return;
    }
    if (price) {
        price->Buy();
    }
    Hand().OpenSkin(_selectedSkinIndex);
    // Opening a skin raises no event, so the card must redraw itself, and does so before the
    // _onBought listeners run.
    Refresh();
    _onBought.Invoke();
}

void SkinSelector::Select() {
    SelectByIndex(SkinsManager::IndexOf(_skin));
}

void SkinSelector::OnReset() {
    _selected = GetComponentInChildren<SkinSelectionElement>();
    _buttonView = GetComponentInChildren<SkinSelectionButtonPresenter>();
    _pricePresenter = GetComponentInChildren<PricePresenter>();
}

void SkinSelector::OnStart() {
    const int ownIndex = SkinsManager::IndexOf(_skin);
    // If the skin is worn, this selects it at once and so raises SelectedSkinChange. The card
    // subscribes only further down, when _selectedSkinIndex is set; before that, Refresh would
    // draw skin 0.
    _selected->InitView(ownIndex == Hand().SelectedSkinIndex(), {this, &SkinSelector::Select});
    ClickToSkinIndex(ownIndex);

    // The parameter is generic because the two events pass different values, neither of which is
    // needed.
    const auto refresh = [this](const auto& /*change*/) { Refresh(); };
    Hand().SelectedSkinChange.Add({this, refresh});
    if (_skin->ShopDefaultPrice) {
        std::vector<const CurrencyPrice*> charges;
        _skin->ShopDefaultPrice->ListCharges(charges);
        for (const CurrencyPrice* charge : charges) {
            charge->Currency->CountChanged.Add({this, refresh});
        }
    }
}

HandSkinService& SkinSelector::Hand() const {
    return SkinsManager::ServiceOf(_skin->Type);
}

void SkinSelector::Refresh() {
    const engine::Ref<HandSkinData> shown = Hand().Config().GetSkin(_selectedSkinIndex);
    _selected->UpdateView(shown);
    if (_pricePresenter) {
        _pricePresenter->UpdateView(shown->ShopDefaultPrice);
    }
    // Comes after the price, since the button's view can hide the price of an open skin.
    _buttonView->UpdateView(_skin->Type, _selectedSkinIndex);
}

}  // namespace meta
