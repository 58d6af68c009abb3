#pragma once

#include "engine/scene/Component.h"

namespace foundation {

/// Something that a trigger, a callback list or another action makes happen. It fires whether or
/// not it is enabled.
///
/// A subclass with a Describe of its own calls `type.Extends<ActionBase>()`.
class ActionBase : public engine::Component {
public:
    static void Describe(engine::Type<ActionBase>& type);

    virtual void Fire();
};

/// Nothing happens for an action that is unset or destroyed.
void FireIfSet(engine::Ref<ActionBase> action);

}  // namespace foundation
