/*
 * Describes to data the callback list of one action, and has another log the label of its own
 * object.
 */
#include "foundation/actions/SignalActions.h"

#include "engine/core/Log.h"

namespace foundation {

void SendCallbackEventAction::Describe(engine::Type<SendCallbackEventAction>& type) {
    type.Extends<ActionBase>();
    type.Field("_onFire", &SendCallbackEventAction::_onFire);
}

void DebugAction::Fire() {
    engine::Log::Info("Action is firing on {}", GetObject().Label());
}

}  // namespace foundation
