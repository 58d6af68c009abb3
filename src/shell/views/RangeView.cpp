/*
 * Passes a current amount and its limit to a subclass for display, then tells the listeners.
 * RangeTextView joins the two with a separator.
 */
#include "shell/views/RangeView.h"

#include <fmt/core.h>

namespace shell {

void RangeView::RangeViewEvents::Describe(engine::Type<RangeViewEvents>& type) {
    type.Field("_onValueChanged", &RangeViewEvents::onValueChanged);
    type.Field("_onLimitReached", &RangeViewEvents::onLimitReached);
}

void RangeView::Describe(engine::Type<RangeView>& type) {
    type.Namespace("Misc.VariableViews.Range");
    type.Extends<ViewBase>();
    type.Field("_events", &RangeView::_events);
}

void RangeView::SetValues(int current, int limit) {
    SetValuesInternal(current, limit);
    // Comes after the display is updated, so listeners find the new values shown.
    _events.onValueChanged.Invoke();
    // Nothing remembers an earlier hit: 10 of 10 and then 11 of 10 invoke onLimitReached both
    // times, and so does 0 of 0.
    if (current >= limit) {
        _events.onLimitReached.Invoke();
    }
}

void RangeTextView::Describe(engine::Type<RangeTextView>& type) {
    type.Namespace("Misc.VariableViews.Range");
    type.Extends<RangeView>();
    type.Field("_textComponent", &RangeTextView::_textComponent);
    type.Field("_separator", &RangeTextView::_separator);
}

void RangeTextView::SetValuesInternal(int current, int limit) {
    _textComponent->SetText(fmt::format("{}{}{}", current, _separator, limit));
}

}  // namespace shell
