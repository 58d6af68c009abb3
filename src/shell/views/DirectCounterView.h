#pragma once

#include "engine/ui/Text.h"
#include "shell/views/CounterViewBase.h"

namespace shell {

/// Shows the bare number at once, with no prefix or postfix.
class DirectCounterView : public CounterViewBase {
public:
    static void Describe(engine::Type<DirectCounterView>& type) {
        type.Namespace("Main.UI.Counters");
        type.Extends<CounterViewBase>();
        type.Field("_target", &DirectCounterView::_target);
    }

    void UpdateValue(int value) override { _target->SetText(std::to_string(value)); }

private:
    engine::Ref<engine::Text> _target;
};

}  // namespace shell
