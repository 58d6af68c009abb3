/*
 * Draws the parts of a skin card: the selectable picture and the button with its lock, text and
 * price. The views keep no skin state of their own; the button's view asks the hand's service anew
 * at each update, so it must be updated after every change.
 */
#include "meta/skins/SkinViews.h"

#include "meta/skins/SkinsManager.h"

namespace meta {

void SkinSelectionElement::Describe(engine::Type<SkinSelectionElement>& type) {
    type.Namespace("Main.UI.Skins");
    type.Field("_icon", &SkinSelectionElement::_icon);
    type.Operation("UpdateView", &SkinSelectionElement::UpdateView);
}

void SkinSelectionElement::InitView(bool selected, engine::Action callback) {
    // Added before Select(), or the first selection would not reach the callback. OnCreate must
    // have run by now, as it finds _selection.
    _selection->Selected.Add(std::move(callback));
    if (selected) {
        _selection->Select();
    }
}

void SkinSelectionButtonPresenter::Describe(engine::Type<SkinSelectionButtonPresenter>& type) {
    type.Namespace("Main.UI.Skins");
    type.Field("_button", &SkinSelectionButtonPresenter::_button);
    type.Field("_text", &SkinSelectionButtonPresenter::_text);
    type.Field("_locker", &SkinSelectionButtonPresenter::_locker);
    type.Field("_price", &SkinSelectionButtonPresenter::_price);
    type.Field("_selectText", &SkinSelectionButtonPresenter::_selectText);
    type.Field("_selectedText", &SkinSelectionButtonPresenter::_selectedText);
}

// The index is compared as it is, without looping, so callers must pass one within the list, as
// SkinSelector does.
void SkinSelectionButtonPresenter::UpdateView(HandType type, int skinIndex) {
    const HandSkinService& hand = SkinsManager::ServiceOf(type);
    const bool isOpen = hand.IsSkinOpen(skinIndex);
    _button->SetInteractable(isOpen);
    _locker->SetActive(!isOpen);
    if (_text) {
        const bool isWorn = hand.SelectedSkinIndex() == skinIndex;
        // A locked skin gets no text, even if its index is the selected one, since the service
        // lets a closed skin be selected.
        _text->SetText(!isOpen ? "" : isWorn ? _selectedText : _selectText);
    }
    if (_price && isOpen) {
        _price->SetActive(false);
    }
}

void SkinPresenter::Describe(engine::Type<SkinPresenter>& type) {
    type.Namespace("Main.UI.Skins");
    type.Field("_skin", &SkinPresenter::_skin);
}

void SkinPurchaser::Describe(engine::Type<SkinPurchaser>& type) {
    type.Namespace("Main.UI.Skins");
}

}  // namespace meta
