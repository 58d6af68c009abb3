#pragma once

#include "engine/data/Callbacks.h"
#include "shell/widgets/UIElement.h"

namespace shell {

class SelectionContext;

/// One of a set of which one is selected. The set is the nearest SelectionContext at or above it.
class SelectionItem : public UIElement {
public:
    static void Describe(engine::Type<SelectionItem>& type);

    void Select();

    engine::Callbacks<> Selected;
    engine::Callbacks<> Deselected;

private:
    void OnCreate() override;

    engine::Ref<SelectionContext> _context;
};

class SelectionContext : public engine::Component {
public:
    static void Describe(engine::Type<SelectionContext>& type);

    /// Deselects the item selected last, even when that is the same one.
    void Select(engine::Ref<SelectionItem> item);
    void Deselect(engine::Ref<SelectionItem> item);

    engine::Ref<SelectionItem> PreviousSelected;
};

}  // namespace shell
