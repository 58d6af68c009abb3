/*
 * Reports clicks to its group and takes its look from it. A click does not select the button
 * directly: the group decides, and calls back Select or Deselect. Init must come before all of
 * these, since they use the stored group.
 */
#include "shell/widgets/TabButton.h"

#include "shell/widgets/TabGroup.h"

namespace shell {

void TabButton::Describe(engine::Type<TabButton>& type) {
    type.Namespace("Main.UI.TabSystem");
    type.Field("_onTabEnter", &TabButton::_onTabEnter);
    type.Field("_onTabExit", &TabButton::_onTabExit);
    type.Field("_onTabSelected", &TabButton::_onTabSelected);
    type.Field("_onTabDeselected", &TabButton::_onTabDeselected);
    type.Field("_background", &TabButton::_background);
    type.Operation("Select", &TabButton::Select);
    type.Operation("Deselect", &TabButton::Deselect);
}

// Gives the idle colour without invoking any callback.
void TabButton::Init(TabGroup& group, int index) {
    _tabGroup = group;
    _index = index;
    Background().SetColor(group.TabIdleColor());
}

void TabButton::Select() {
    Background().SetColor(_tabGroup->TabActiveColor());
    _isSelected = true;
    _onTabSelected.Invoke();
}

void TabButton::Deselect() {
    Background().SetColor(_tabGroup->TabIdleColor());
    _isSelected = false;
    _onTabDeselected.Invoke();
}

void TabButton::OnPointerEnter(const engine::PointerEvent& /*event*/) {
    _onTabEnter.Invoke();
}

void TabButton::OnPointerExit(const engine::PointerEvent& /*event*/) {
    // A selected tab keeps its hover look when the pointer leaves.
    if (!_isSelected) {
        _onTabExit.Invoke();
    }
}

void TabButton::OnPointerClick(const engine::PointerEvent& /*event*/) {
    _tabGroup->OnTabSelected(this);
}

// Init, Select and Deselect all colour through here, so without _background set this object needs
// an image of its own.
engine::Image& TabButton::Background() {
    if (!_background) {
        _background = GetComponent<engine::Image>();
    }
    return *_background;
}

}  // namespace shell
