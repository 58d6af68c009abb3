#pragma once

#include <array>
#include <memory>
#include <unordered_map>
#include <vector>

#include <SDL_mixer.h>

#include "engine/audio/AudioSource.h"

namespace engine {

/// Makes the playing sources heard. It only follows them: nothing in the game depends on it.
class Speakers {
public:
    /// Throws when there is no sound device.
    Speakers();
    ~Speakers();

    Speakers(const Speakers&) = delete;
    Speakers& operator=(const Speakers&) = delete;

    /// Once a frame: starts, stops and levels the mixer's channels.
    void Update();
    void SetPaused(bool paused);

private:
    /// One play of a source.
    struct Voice {
        Ref<AudioSource> source;
        int playCount = 0;
    };

    /// A clip in the mixer's format.
    struct Converted {
        std::vector<Uint8> bytes;
        Mix_Chunk chunk{};
    };

    static constexpr int kChannelCount = 48;

    void UpdateChannel(int channel);
    Mix_Chunk& ChunkOf(const AudioClip& clip);

    std::array<Voice, kChannelCount> _voices;
    std::unordered_map<int, Converted> _clips;  ///< By instance id.
    float _limiterGain = 1.0f;                  ///< Belongs to the mixer's thread.
};

}  // namespace engine
