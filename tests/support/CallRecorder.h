#pragma once

#include <string>
#include <utility>

#include "engine/core/Global.h"
#include "engine/data/Registry.h"
#include "foundation/actions/ActionBase.h"

namespace test {

/// Writes down what is called on it, for data to wire: `{call: CallRecorder.Say, with: a}`. Fired
/// as an action, it says its object's name. All recorders share one text.
class CallRecorder : public foundation::ActionBase {
public:
    static void Describe(engine::Type<CallRecorder>& type) {
        type.Extends<ActionBase>();
        type.Operation("Say", &CallRecorder::Say);
        type.Operation<int>("Show", &CallRecorder::Show);
        type.Operation<bool>("Show", &CallRecorder::Show);
    }

    static void Register(engine::Registry& registry) { registry.Add<CallRecorder>(); }

    /// What was said since the last call.
    static std::string Take() { return std::exchange(*_said, {}); }

    void Fire() override { Say(Name()); }
    void Say(const std::string& text) { *_said += text; }
    void Show(int number) { Say(std::to_string(number)); }
    void Show(bool flag) { Say(flag ? "T" : "F"); }

private:
    static inline engine::Global<std::string> _said;
};

}  // namespace test
