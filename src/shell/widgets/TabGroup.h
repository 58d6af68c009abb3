#pragma once

#include <memory>
#include <vector>

#include "shell/roots/RootProvider.h"
#include "shell/widgets/TabButton.h"

namespace shell {

/// The panel of one tab.
class TabGroupElement : public engine::Component {
public:
    static void Describe(engine::Type<TabGroupElement>& type);

    void Show() { engine::Required(_root).TryEnable(); }
    void Hide() { engine::Required(_root).TryDisable(); }

private:
    std::shared_ptr<RootProvider> _root;
};

/// Shows the panel of the selected tab and hides the others. When enabled it selects the tab that
/// was selected last, or else the first unless the group may have none.
class TabGroup : public engine::Component {
public:
    static void Describe(engine::Type<TabGroup>& type);

    engine::Color TabIdleColor() const { return _tabIdleColor; }
    engine::Color TabActiveColor() const { return _tabActiveColor; }

    /// Only replaces the lists, so it is for a group that has not been created yet.
    void Init(std::vector<engine::Ref<TabButton>> buttons,
              std::vector<engine::Ref<TabGroupElement>> panels);

    /// Selecting the active tab again closes it, where the group may have none.
    void OnTabSelected(engine::Ref<TabButton> button);
    /// Both wrap round. With no active tab they select the first and the last.
    void ShowNextTab();
    void ShowPreviousTab();

private:
    void OnCreate() override;
    void OnEnable() override;

    void Activate(engine::Ref<TabButton> button);
    void DeselectInactiveTabs();
    int TabCount() const { return static_cast<int>(_tabButtons.size()); }

    std::vector<engine::Ref<TabButton>> _tabButtons;
    std::vector<engine::Ref<TabGroupElement>> _elements;  ///< In the order of the buttons.
    engine::Color _tabIdleColor = engine::kWhite;
    engine::Color _tabActiveColor = engine::kRed;
    bool _isCanBeInactive = false;

    engine::Ref<TabButton> _activeTab;
    engine::Ref<TabButton> _lastSelectedTab;
};

}  // namespace shell
