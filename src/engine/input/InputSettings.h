#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/data/Asset.h"
#include "engine/input/Key.h"

namespace engine {

/// A named button is held while any of its keys or mouse buttons is.
struct ButtonBinding {
    static void Describe(Type<ButtonBinding>& type);

    std::vector<Key> keys;
    std::vector<MouseButton> mouse;
};

/// The asset "Input": the named buttons.
class InputSettings : public Asset {
public:
    static void Describe(Type<InputSettings>& type);

    /// Throws std::invalid_argument for a name that the asset lacks.
    static const ButtonBinding& Button(std::string_view name);

private:
    std::map<std::string, ButtonBinding, std::less<>> _buttons;
};

}  // namespace engine
