/*
 * Finds popup templates by type or by name with a walk through one list. The order of that list
 * decides between several matches.
 */
#include "shell/popups/PopupsConfig.h"

#include <fmt/core.h>

#include "shell/popups/PopupBackground.h"

namespace shell {

void PopupsConfig::Describe(engine::Type<PopupsConfig>& type) {
    type.Namespace("Main.UI.Popups");
    type.Field("popups", &PopupsConfig::popups);
    type.Field("PopupsBackground", &PopupsConfig::PopupsBackground);
}

engine::Ref<Popup> PopupsConfig::OfType(const engine::TypeInfo& type,
                                        bool (*matches)(const Popup&)) const {
    for (const engine::Ref<Popup>& popup : popups) {
        // An unset entry is passed over, as matches needs a real popup to test.
        if (popup && matches(*popup)) {
            return popup;
        }
    }
    throw engine::NullReferenceError(
        fmt::format("Popup With Type {} not exist in config", type.fullName));
}

engine::Ref<Popup> PopupsConfig::Named(std::string_view popupName) const {
    for (const engine::Ref<Popup>& popup : popups) {
        // The search ends at the first such name, whatever its type, so a later namesake is not
        // reached.
        if (popup && popup->Name() == popupName) {
            return popup;
        }
    }
    throw engine::NullReferenceError(
        fmt::format("Popup With Name {} not exist in config", popupName));
}

}  // namespace shell
