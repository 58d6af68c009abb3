#pragma once

#include <string>

#include "engine/ui/Button.h"
#include "meta/skins/SkinData.h"
#include "meta/views/PriceUI.h"
#include "shell/widgets/Selection.h"

namespace meta {

/// A skin's picture, as one of a set of which one is selected. It needs a SelectionItem beside it.
class SkinSelectionElement : public engine::Component {
public:
    static void Describe(engine::Type<SkinSelectionElement>& type);

    /// `callback` runs each time it is selected; with `selected`, the first time is now.
    void InitView(bool selected, engine::Action callback);
    void UpdateView(engine::Ref<SkinData> data) { _icon->SetSprite(data->Icon); }

private:
    void OnCreate() override { _selection = GetComponent<shell::SelectionItem>(); }

    engine::Ref<engine::Image> _icon;
    engine::Ref<shell::SelectionItem> _selection;
};

/// The button that puts a skin on, or the lock that is over it.
class SkinSelectionButtonPresenter : public engine::Component {
public:
    static void Describe(engine::Type<SkinSelectionButtonPresenter>& type);

    void UpdateView(HandType type, int skinIndex);

private:
    engine::Ref<engine::Button> _button;
    engine::Ref<engine::Text> _text;  ///< Optional.
    engine::Ref<engine::Object> _locker;
    engine::Ref<PricePresenter> _price;  ///< Optional; hidden once the skin is open.
    std::string _selectText;
    std::string _selectedText;
};

/// Ties an object to a skin. It does nothing.
class SkinPresenter : public engine::Component {
public:
    static void Describe(engine::Type<SkinPresenter>& type);

private:
    engine::Ref<SkinData> _skin;
};

/// A marker. It does nothing.
class SkinPurchaser : public engine::Component {
public:
    static void Describe(engine::Type<SkinPurchaser>& type);
};

}  // namespace meta
