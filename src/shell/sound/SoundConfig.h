#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/data/Type.h"
#include "foundation/config/ObjectConfig.h"

namespace shell {

/// An entry of the sound library. Several entries may share a name.
struct SoundContainer {
    static void Describe(engine::Type<SoundContainer>& type);

    std::string Key;
    float Volume = 1.0f;
    std::vector<engine::Ref<engine::AudioClip>> Clips;  ///< The variants; an empty slot is silence.
};

class ISoundLibrary {
public:
    virtual ~ISoundLibrary() = default;

    virtual std::span<const SoundContainer> GetAllSound() const = 0;
};

/// The library that the scenes' sound systems refer to.
class SoundConfig : public foundation::ObjectConfig<>, public ISoundLibrary {
public:
    static void Describe(engine::Type<SoundConfig>& type);

    std::span<const SoundContainer> GetAllSound() const override { return _sounds; }

private:
    std::vector<SoundContainer> _sounds;
};

}  // namespace shell
