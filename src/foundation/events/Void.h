#pragma once

#include "engine/data/Callbacks.h"
#include "engine/data/Type.h"

namespace foundation {

/// The argument of a typed event or a channel that carries nothing.
struct Void {
    static void Describe(engine::Type<Void>& /*type*/) {}

    bool operator==(const Void&) const = default;
};

using VoidCallbackEvent = engine::Callbacks<Void>;

}  // namespace foundation
