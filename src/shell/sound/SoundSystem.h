#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Handler.h"
#include "foundation/serialization/InterfaceReference.h"
#include "shell/sound/SoundConfig.h"
#include "shell/sound/SoundFx.h"

namespace shell {

/// Does SoundPlayer's work in one scene: reads the library once, when it is created, and makes an
/// object for every play. SoundPlayer tells what each way of playing means.
class SoundSystem : public engine::Component {
public:
    using Clip = engine::Ref<engine::AudioClip>;

    static void Describe(engine::Type<SoundSystem>& type);

    void PlaySoundFx(std::string_view soundName);
    void PlayLoopFx(std::string_view soundName);
    void StopLoop(std::string_view key);
    void PlayEndAction(std::string_view soundName, engine::Action endAction);
    void PlayNotRepeatSoundFx(std::string_view soundName);
    void PlayNotPlaying(std::string_view soundName);
    /// A random entry of that name, or null.
    const SoundContainer* GetRandomSound(std::string_view soundNam) const;

    void PlaySoundFx(Clip clip, float volume) { PlaySoundFxReturn(clip, volume); }
    /// Gives the sound's object; unset when nothing plays.
    engine::Ref<SoundFx> PlaySoundFxReturn(Clip clip, float volume);
    void PlayLoop(Clip clip, std::string_view key, float volume);
    /// Forgets the sounds of PlayNotPlaying that are over.
    void ReformateNull();

private:
    template <class Value>
    using ByName = std::map<std::string, Value, std::less<>>;

    struct Choice {
        Clip clip;
        float volume = 1.0f;
    };

    void OnCreate() override;

    /// An operation that takes a name, in the form that data can call.
    template <void (SoundSystem::*ByItsName)(std::string_view)>
    void Wired(const std::string& soundName) {
        (this->*ByItsName)(soundName);
    }

    /// A random variant of a random entry; its clip is unset when there is nothing to play.
    Choice Choose(std::string_view soundName) const;
    bool CanPlay(Clip clip) const;

    engine::Ref<SoundFx> _fxTemplate;
    foundation::InterfaceReference<ISoundLibrary> _library;

    ByName<std::vector<SoundContainer>> _nameToSoundList;
    ByName<engine::Ref<SoundFx>> _playingClips;
    ByName<engine::Ref<SoundFx>> _fxLoop;
    bool _isInit = false;
};

}  // namespace shell
