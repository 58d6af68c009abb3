/*
 * Binds the settings' fields to their names in the data and finds a button's binding by name.
 */
#include "engine/input/InputSettings.h"

#include <stdexcept>

#include <fmt/core.h>

#include "engine/data/internal/SettingsAsset.h"

namespace engine {

void ButtonBinding::Describe(Type<ButtonBinding>& type) {
    type.Field("keys", &ButtonBinding::keys);
    type.Field("mouse", &ButtonBinding::mouse);
}

void InputSettings::Describe(Type<InputSettings>& type) {
    type.Field("buttons", &InputSettings::_buttons);
}

const ButtonBinding& InputSettings::Button(std::string_view name) {
    const auto& buttons = SettingsAsset<InputSettings>("Input")._buttons;
    // The map's std::less<> compares the view with the stored names directly, with no temporary
    // string. The match is exact, so case counts.
    const auto found = buttons.find(name);
    if (found == buttons.end()) {
        throw std::invalid_argument(fmt::format("Input.yaml has no button \"{}\"", name));
    }
    // A reference into the asset's own map, not a copy.
    return found->second;
}

}  // namespace engine
