#pragma once

#include "engine/data/Callbacks.h"
#include "engine/ui/Image.h"
#include "engine/ui/Pointer.h"

namespace shell {

class TabGroup;

/// A tab of a TabGroup, coloured by whether it is selected.
class TabButton : public engine::Component, public engine::PointerListener {
public:
    static void Describe(engine::Type<TabButton>& type);

    void Init(TabGroup& group, int index);
    /// These change only this button's look; TabGroup::OnTabSelected switches the panels.
    void Select();
    void Deselect();

    /// The place of this button, and of its panel, in the group.
    int Index() const { return _index; }

private:
    void OnPointerEnter(const engine::PointerEvent& event) override;
    void OnPointerExit(const engine::PointerEvent& event) override;
    void OnPointerClick(const engine::PointerEvent& event) override;

    engine::Image& Background();

    engine::Callbacks<> _onTabEnter;
    engine::Callbacks<> _onTabExit;  ///< Not while selected.
    engine::Callbacks<> _onTabSelected;
    engine::Callbacks<> _onTabDeselected;
    engine::Ref<engine::Image> _background;  ///< When unset, the image on this object.

    engine::Ref<TabGroup> _tabGroup;
    int _index = 0;
    bool _isSelected = false;
};

}  // namespace shell
