/*
 * Describes VoidEvent as its channel base plus a plain Invoke.
 */
#include "foundation/events/GameEvent.h"

namespace foundation {

void VoidEvent::Describe(engine::Type<VoidEvent>& type) {
    type.Extends<GameEventBase>();
    type.PlainOperation("Invoke", &VoidEvent::Invoke);
}

}  // namespace foundation
