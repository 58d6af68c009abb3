/*
 * Registers the counter's affixes and update operation, and joins prefix, number and postfix
 * without separators: "x", 5 and "!" give "x5!".
 */
#include "shell/views/CounterViewBase.h"

namespace shell {

void CounterViewBase::Describe(engine::Type<CounterViewBase>& type) {
    type.Namespace("Main.UI.Counters");
    type.Field("Prefix", &CounterViewBase::Prefix);
    type.Field("Postfix", &CounterViewBase::Postfix);
    type.Operation("UpdateValue", &CounterViewBase::UpdateValue);
}

std::string CounterViewBase::PrepareValue(int value) const {
    return Prefix + std::to_string(value) + Postfix;
}

}  // namespace shell
