#pragma once

#include <string>

#include "engine/core/Enum.h"
#include "shell/popups/Popup.h"

namespace shell {

enum class LicenseEvents { Accept };
ENGINE_ENUM_NAMES(LicenseEvents, Accept)

/// Whether the player has ever accepted the terms of use.
bool IsLicenseAccepted();

/// Asks for the terms of use to be accepted. Closing it lets the game load.
class LicensePopup : public Popup {
public:
    static void Describe(engine::Type<LicensePopup>& type);

    void Accept();
    void OpenURL();
    /// Quits the program.
    void Exit();

    std::string URL;  ///< Of the terms.
};

/// Accepts the terms from outside the popup, and raises "Accept".
class AcceptLicenseButton : public engine::Component {
public:
    static void Describe(engine::Type<AcceptLicenseButton>& type);

    void Accept();
};

}  // namespace shell
