#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

namespace engine {

/// Plays one clip at a time, the same from anywhere in the scene, and stops when it is disabled.
///
/// Whether it is playing follows the engine's real time, not the sound device, so the game runs the
/// same in silence. Slow motion does not stretch a sound.
class AudioSource : public Component {
public:
    static void Describe(Type<AudioSource>& type);

    /// Those that are active and enabled, oldest first.
    static std::span<const Ref<AudioSource>> AllEnabled();

    Ref<AudioClip> Clip() const { return _clip; }
    /// Another clip stops the one that is playing.
    void SetClip(Ref<AudioClip> clip);

    /// 0..1.
    float Volume() const { return _volume; }
    void SetVolume(float volume);

    bool IsLooping() const { return _loop; }
    /// Also counts for the clip that is playing.
    void SetLoop(bool loop);

    /// A muted source plays on, unheard.
    bool IsMuted() const { return _mute; }
    void SetMute(bool mute) { _mute = mute; }

    /// From the start. Nothing happens without a clip, or while disabled.
    void Play();
    void Stop();
    bool IsPlaying() const;

    /// Counts the calls of Play, so that a restart can be told from playing on.
    int PlayCount() const { return _playCount; }

private:
    void OnEnable() override;
    void OnDisable() override;

    Ref<AudioClip> _clip;
    float _volume = 1.0f;
    bool _loop = false;
    bool _mute = false;
    bool _playOnEnable = false;

    bool _playing = false;
    double _startTime = 0.0;  ///< Real time at which the current pass through the clip began.
    int _playCount = 0;
};

}  // namespace engine
