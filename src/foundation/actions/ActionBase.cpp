/*
 * Gives actions a default Fire that only logs a reminder, and a way to fire one through a possibly
 * empty reference.
 */
#include "foundation/actions/ActionBase.h"

#include "engine/core/Log.h"

namespace foundation {

void ActionBase::Describe(engine::Type<ActionBase>& type) {
    type.Operation("Fire", &ActionBase::Fire);
}

void ActionBase::Fire() {
    engine::Log::Info("Override ActionBase!");
}

void FireIfSet(engine::Ref<ActionBase> action) {
    if (action) {
        action->Fire();
    }
}

}  // namespace foundation
