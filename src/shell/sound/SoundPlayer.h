#pragma once

#include <string_view>

#include "engine/core/Event.h"
#include "engine/core/Global.h"
#include "engine/core/Ref.h"

namespace shell {

class SoundSystem;
struct SoundContainer;

/// A notice that the sound switch has changed; every live SoundFx hears it.
using UpdateSoundDelegate = engine::Event<>;
/// A notice that the music switch has changed.
using UpdateMusicDelegate = engine::Event<>;

/// Plays the sound library's entries by name, and holds the sound and music switches.
///
/// A play does nothing, silently, when the scene has no SoundSystem, the library has no such name
/// or sound is switched off, so a caller never has to test first.
class SoundPlayer {
public:
    static constexpr std::string_view SoundActiveKey = "Sound_Enabled";
    static constexpr std::string_view MusicActiveKey = "Music_Enabled";

    static void PlaySoundFx(std::string_view soundName);
    /// A name has one loop at most, which runs until it is stopped.
    static void PlayLoopFX(std::string_view soundName);
    static void StopLoopFX(std::string_view soundName);
    /// `onComplete` runs once: when the sound ends, or at once when nothing plays.
    static void PlayCoroSoundFX(std::string_view name, const engine::Action& onComplete = {});
    /// Never the same variant twice in a row, even across runs of the program.
    static void PlayNotRepeatSoundFx(std::string_view soundName);
    /// Does not restart a variant that is still sounding.
    static void PlayNotPlaying(std::string_view soundName);

    /// A random entry of that name, or null. For use within one call.
    static const SoundContainer* GetContainer(std::string_view name);

    static bool SoundEnabled();
    /// Sounds that are already playing follow at the next InvokeEvents.
    static void SetSoundEnabled(bool enabled);
    static bool MusicEnabled();
    /// The scene's background music follows at once.
    static void SetMusicEnabled(bool enabled);
    /// Raises UpdateMusic, then UpdateSound.
    static void InvokeEvents();

    /// Plays through the first active SoundSystem of the open scenes from now on.
    static void Initialize();
    static void Initialize(engine::Ref<SoundSystem> system);

    static inline engine::Global<UpdateSoundDelegate> UpdateSound;
    static inline engine::Global<UpdateMusicDelegate> UpdateMusic;
};

}  // namespace shell
