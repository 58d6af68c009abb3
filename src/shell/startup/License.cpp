/*
 * Records that the terms were accepted and tells whether they were. The popup and the separate
 * button share AcceptWithClick, which plays the click and saves the flag; they differ in what
 * follows, as the popup closes itself and the button raises LicenseEvents::Accept.
 */
#include "shell/startup/License.h"

#include "engine/core/Application.h"
#include "engine/device/Device.h"
#include "foundation/events/EventManager.h"
#include "shell/saving/SaveSystem.h"
#include "shell/sound/SoundPlayer.h"

namespace shell {

namespace {

constexpr std::string_view kAcceptedKey = "LicenseAccept";

void AcceptWithClick() {
    SoundPlayer::PlaySoundFx("Click");
    SaveSystem::Save(kAcceptedKey, 1);
}

}  // namespace

bool IsLicenseAccepted() {
    // With nothing saved the default 0 comes back, which means not accepted; AcceptWithClick saves
    // 1.
    return SaveSystem::Load(kAcceptedKey, 0) != 0;
}

void LicensePopup::Describe(engine::Type<LicensePopup>& type) {
    type.Namespace("Main.UI.Popups");
    type.Extends<Popup>();
    type.Field("URL", &LicensePopup::URL);
    type.Operation("Accept", &LicensePopup::Accept);
    type.Operation("OpenURL", &LicensePopup::OpenURL);
    type.Operation("Exit", &LicensePopup::Exit);
}

void LicensePopup::Accept() {
    // Saved before Close, so the acceptance is already stored when closing lets the loading begin.
    AcceptWithClick();
    Close();
}

void LicensePopup::OpenURL() {
    SoundPlayer::PlaySoundFx("Click");
    engine::Device::OpenAddress(URL);
}

void LicensePopup::Exit() {
    engine::Application::Quit();
}

void AcceptLicenseButton::Describe(engine::Type<AcceptLicenseButton>& type) {
    type.Namespace("Main.UI.Popups");
    type.Operation("Accept", &AcceptLicenseButton::Accept);
}

void AcceptLicenseButton::Accept() {
    AcceptWithClick();
    foundation::EventManager::Invoke(LicenseEvents::Accept);
}

}  // namespace shell
