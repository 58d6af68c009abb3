#pragma once

#include "engine/data/Callbacks.h"
#include "engine/input/Key.h"
#include "engine/scene/Component.h"

namespace kit {

/// Holds a key and the calls that go with it. It reads no input itself.
class KeyListener : public engine::Component {
public:
    static void Describe(engine::Type<KeyListener>& type) {
        type.Field("_key", &KeyListener::_key);
        type.Field("_onPressed", &KeyListener::_onPressed);
    }

private:
    engine::Key _key{};
    engine::Callbacks<> _onPressed;
};

}  // namespace kit
