#pragma once

#include "meta/skins/HandSkinService.h"
#include "meta/skins/SkinViews.h"

namespace meta {

/// The card on which one hand skin is seen, bought and put on. It starts out showing its own skin,
/// and keeps up with what the hand wears and with what the player can pay.
class SkinSelector : public engine::Component {
public:
    static void Describe(engine::Type<SkinSelector>& type);

    /// For a card made from a template; before its first frame.
    void SetSkin(engine::Ref<HandSkinData> skin) { _skin = skin; }

    /// Shows that skin of the same hand instead.
    void ClickToSkinIndex(int index);
    /// Buys the skin that is shown, unless it is open already. It is not put on.
    void BuyButton();
    /// Puts the card's own skin on.
    void Select();
    void SelectByIndex(int index) { Hand().SetSelectedSkinIndex(index); }

private:
    void OnReset() override;
    void OnStart() override;

    HandSkinService& Hand() const;
    void Refresh();

    engine::Ref<HandSkinData> _skin;
    engine::Ref<SkinSelectionElement> _selected;
    engine::Ref<SkinSelectionButtonPresenter> _buttonView;
    engine::Ref<PricePresenter> _pricePresenter;  ///< Optional.
    engine::Callbacks<> _onBought;
    int _selectedSkinIndex = 0;  ///< The skin that is shown.
};

}  // namespace meta
