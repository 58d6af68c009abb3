#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"

namespace shell {

/// The object of one sound that is playing. With no clip, a play does nothing.
class SoundFx : public engine::Component {
public:
    static void Describe(engine::Type<SoundFx>& type);

    /// The object removes itself soon after the clip's end.
    void Play(engine::Ref<engine::AudioClip> clip, float volume);
    /// The same, with the source's volume and looping left as they are.
    void Play(engine::Ref<engine::AudioClip> clip);
    /// The object stays until StopLoop.
    void PlayLoop(engine::Ref<engine::AudioClip> clip, float volume);
    void StopLoop() { KillSoundFx(); }
    void KillSoundFx();
    /// Mutes or unmutes by the sound switch.
    void UpdateSound();

    engine::Ref<engine::AudioSource> AudioSource;  ///< When unset in data, this object's.

private:
    void OnReset() override;
    void OnLoaded() override;
    void OnCreate() override;
    void OnDestroy() override;
};

}  // namespace shell
