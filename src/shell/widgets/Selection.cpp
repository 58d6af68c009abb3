/*
 * Keeps one item of a group selected by way of callbacks. An item finds its context when created
 * and passes Select on to it; the context deselects the previous item, then selects the new one
 * and remembers it.
 */
#include "shell/widgets/Selection.h"

#include "engine/core/Log.h"

namespace shell {

void SelectionItem::Describe(engine::Type<SelectionItem>& type) {
    type.Namespace("Main.UI.Main");
    type.Extends<UIElement>();
    type.Field("Selected", &SelectionItem::Selected);
    type.Field("Deselected", &SelectionItem::Deselected);
    type.Operation("Select", &SelectionItem::Select);
}

void SelectionItem::Select() {
    // Without a context the call does nothing.
    if (_context) {
        _context->Select(this);
    }
}

void SelectionItem::OnCreate() {
    // The override must still run the base's step, which prepares the canvas group.
    UIElement::OnCreate();
    _context = GetComponentInParent<SelectionContext>();
    if (!_context) {
        engine::Log::Warning("у выбераемого айтема нету контекста");
    }
}

void SelectionContext::Describe(engine::Type<SelectionContext>& type) {
    type.Namespace("Main.UI.Main");
    type.Operation("Select", &SelectionContext::Select);
    type.Operation("Deselect", &SelectionContext::Deselect);
}

void SelectionContext::Select(engine::Ref<SelectionItem> item) {
    Deselect(PreviousSelected);
    item->Selected.Invoke();
    // Set after the callbacks, so a Selected listener still finds the earlier item here.
    PreviousSelected = item;
}

void SelectionContext::Deselect(engine::Ref<SelectionItem> item) {
    if (item) {
        item->Deselected.Invoke();
    }
}

}  // namespace shell
