/*
 * Makes the audio clip and source types known to the registry.
 */
#include "engine/Register.h"

#include "engine/audio/AudioSource.h"
#include "engine/data/Registry.h"

namespace engine {

void RegisterAudio(Registry& registry) {
    registry.Add<AudioClip>();
    registry.Add<AudioSource>();
}

}  // namespace engine
