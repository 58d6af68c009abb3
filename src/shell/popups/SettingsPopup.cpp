/*
 * Ties the sound and music toggles to saved values and to the sound module. Each Setting pairs a
 * save key with the function that applies it: opening the popup copies the saved values to the
 * toggles, and a changed toggle is saved, applied and announced.
 */
#include "shell/popups/SettingsPopup.h"

#include <fmt/core.h>

#include "engine/core/Application.h"
#include "shell/saving/SaveSystem.h"
#include "shell/sound/SoundPlayer.h"

namespace shell {

namespace {

/// A toggle's saved state, and the switch of the sound module that follows it.
struct Setting {
    void Show(engine::Ref<engine::Toggle> toggle) const {
        if (toggle) {
            // A saved 1 shows as on, any other number as off. The toggle is set silently because
            // its list leads to SetSound or SetMusic, which would save again and click on mere
            // opening.
            toggle->SetOnSilently(SaveSystem::Load(key, 1) == 1);
        }
    }

    void TakeFrom(engine::Ref<engine::Toggle> toggle) const {
        // Without a toggle nothing is saved or applied, but the click is still requested.
        if (toggle) {
            SaveSystem::Save(key, toggle->IsOn() ? 1 : 0);
            apply(toggle->IsOn());
            SoundPlayer::InvokeEvents();
        }
        // Last, so that switching the sound on is heard.
        SoundPlayer::PlaySoundFx("Click");
    }

    std::string_view key;
    void (*apply)(bool);
};

constexpr Setting kSound{"SoundState", &SoundPlayer::SetSoundEnabled};
constexpr Setting kMusic{"MusicState", &SoundPlayer::SetMusicEnabled};

}  // namespace

void SettingsPopup::Describe(engine::Type<SettingsPopup>& type) {
    type.Namespace("Main.UI.Popups");
    type.Extends<Popup>();
    type.Field("_soundToggle", &SettingsPopup::_soundToggle);
    type.Field("_musicToggle", &SettingsPopup::_musicToggle);
    type.Field("_buildVersionText", &SettingsPopup::_buildVersionText);
    type.Field("_bundleVersionText", &SettingsPopup::_bundleVersionText);
    type.Operation("SetSound", &SettingsPopup::SetSound);
    type.Operation("SetMusic", &SettingsPopup::SetMusic);
}

void SettingsPopup::SetSound(bool /*value*/) {
    kSound.TakeFrom(_soundToggle);
}

void SettingsPopup::SetMusic(bool /*value*/) {
    kMusic.TakeFrom(_musicToggle);
}

void SettingsPopup::OnAwake() {
    // Both texts have to be set, unlike the toggles.
    _buildVersionText->SetText(
        fmt::format("{}{}", BuildVersionPrefix, engine::Application::Version()));
    _bundleVersionText->GetObject().SetActive(false);
}

void SettingsPopup::OnPopupStart() {
    kSound.Show(_soundToggle);
    kMusic.Show(_musicToggle);
}

}  // namespace shell
