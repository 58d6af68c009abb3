/*
 * Writes a value already clamped by FloatView into a text component, as a percentage or as a plain
 * number.
 */
#include "shell/views/TextViews.h"

#include <fmt/core.h>

namespace shell {

void PercentageView::Describe(engine::Type<PercentageView>& type) {
    type.Namespace("Misc.VariableViews.Float.DifferentTypes");
    type.Extends<FloatView>();
    type.Field("_textComponent", &PercentageView::_textComponent);
    type.Field("_format", &PercentageView::_format);
}

// 0.256 becomes 26 and so "26%". The format is a field, known only at run time, and fmt throws if
// it does not suit one integer.
void PercentageView::InternalSetValue(float normalized) {
    _textComponent->SetText(
        fmt::format(fmt::runtime(_format), engine::RoundToInt(normalized * 100.0f)));
}

void FloatTextView::Describe(engine::Type<FloatTextView>& type) {
    type.Namespace("Misc.VariableViews.Float.DifferentTypes");
    type.Extends<FloatView>();
    type.Field("_textComponent", &FloatTextView::_textComponent);
}

void FloatTextView::InternalSetValue(float normalized) {
    _textComponent->SetText(fmt::format("{}", normalized));
}

}  // namespace shell
