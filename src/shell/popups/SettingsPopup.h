#pragma once

#include <string_view>

#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "shell/popups/Popup.h"

namespace shell {

/// The sound and music switches, and the version.
class SettingsPopup : public Popup {
public:
    static constexpr std::string_view BuildVersionPrefix = "Build version: ";
    static constexpr std::string_view BundleVersionPrefix = "Bundle version: ";

    static void Describe(engine::Type<SettingsPopup>& type);

    /// For the toggles' lists. They save and apply what the toggle shows, whatever is passed.
    void SetSound(bool value);
    void SetMusic(bool value);

private:
    void OnAwake() override;
    void OnPopupStart() override;

    engine::Ref<engine::Toggle> _soundToggle;  ///< Optional.
    engine::Ref<engine::Toggle> _musicToggle;  ///< Optional.
    engine::Ref<engine::Text> _buildVersionText;
    engine::Ref<engine::Text> _bundleVersionText;
};

}  // namespace shell
