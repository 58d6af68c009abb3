/*
 * Keeps one tab active and its panel shown, matching buttons to panels by index. OnCreate hands
 * out the indices, which must happen before a tab is activated. Clicks and the next and previous
 * calls go through OnTabSelected, while OnEnable goes straight to Activate. A button can be
 * deselected more than once in one switch, so its listeners must bear repeats.
 */
#include "shell/widgets/TabGroup.h"

namespace shell {

using engine::Ref;

void TabGroupElement::Describe(engine::Type<TabGroupElement>& type) {
    type.Namespace("Main.UI.TabSystem");
    type.Field("_root", &TabGroupElement::_root);
    type.Operation("Show", &TabGroupElement::Show);
    type.Operation("Hide", &TabGroupElement::Hide);
}

void TabGroup::Describe(engine::Type<TabGroup>& type) {
    type.Namespace("Main.UI.TabSystem");
    type.Field("_tabButtons", &TabGroup::_tabButtons);
    type.Field("_elements", &TabGroup::_elements);
    type.Field("_tabIdleColor", &TabGroup::_tabIdleColor);
    type.Field("_tabActiveColor", &TabGroup::_tabActiveColor);
    type.Field("_isCanBeInactive", &TabGroup::_isCanBeInactive);
    type.Operation("OnTabSelected", &TabGroup::OnTabSelected);
    type.Operation("ShowNextTab", &TabGroup::ShowNextTab);
    type.Operation("ShowPreviousTab", &TabGroup::ShowPreviousTab);
}

void TabGroup::Init(std::vector<Ref<TabButton>> buttons, std::vector<Ref<TabGroupElement>> panels) {
    _tabButtons = std::move(buttons);
    _elements = std::move(panels);
}

void TabGroup::OnTabSelected(Ref<TabButton> button) {
    if (_activeTab) {
        _activeTab->Deselect();
    }
    if (!button) {
        return;
    }
    if (button == _activeTab && _isCanBeInactive) {
        // _lastSelectedTab is kept, so the closed tab opens again when the group is next enabled.
        _activeTab = nullptr;
        button->Deselect();
        _elements.at(button->Index())->Hide();
        DeselectInactiveTabs();
    } else {
        Activate(button);
    }
}

void TabGroup::ShowNextTab() {
    if (TabCount() > 0) {
        // With three tabs, index 2 leads to (2 + 1) % 3 = 0.
        OnTabSelected(_tabButtons[_activeTab ? (_activeTab->Index() + 1) % TabCount() : 0]);
    }
}

void TabGroup::ShowPreviousTab() {
    if (TabCount() > 0) {
        const int from = _activeTab ? _activeTab->Index() : 0;
        // Adding the count keeps the left side from going negative: from 0 of three, (0 + 3 - 1) %
        // 3 = 2.
        OnTabSelected(_tabButtons[(from + TabCount() - 1) % TabCount()]);
    }
}

void TabGroup::OnCreate() {
    for (int index = 0; index < TabCount(); ++index) {
        _tabButtons[index]->Init(*this, index);
    }
}

void TabGroup::OnEnable() {
    if (_lastSelectedTab) {
        Activate(_lastSelectedTab);
    } else if (!_isCanBeInactive && TabCount() > 0) {
        Activate(_tabButtons.front());
    }
}

void TabGroup::Activate(Ref<TabButton> button) {
    // Looked up first, so that a button without a panel throws before this method changes
    // anything.
    const Ref<TabGroupElement> panel = _elements.at(button->Index());
    _activeTab = button;
    _lastSelectedTab = button;
    button->Select();
    for (const Ref<TabGroupElement>& element : _elements) {
        // Compares panels, not indices, so a panel shared by two tabs is not hidden by its other
        // entry.
        if (element == panel) {
            element->Show();
        } else {
            element->Hide();
        }
    }
    DeselectInactiveTabs();
}

void TabGroup::DeselectInactiveTabs() {
    for (const Ref<TabButton>& button : _tabButtons) {
        if (button != _activeTab) {
            button->Deselect();
        }
    }
}

}  // namespace shell
