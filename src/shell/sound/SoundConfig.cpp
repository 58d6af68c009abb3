/*
 * Binds the sound library's fields to the names that data uses for them, so these texts must keep
 * matching the data even when a member is renamed.
 */
#include "shell/sound/SoundConfig.h"

namespace shell {

void SoundContainer::Describe(engine::Type<SoundContainer>& type) {
    type.Namespace("Orvandel.Modules.Sound.Configuration");
    type.Field("Key", &SoundContainer::Key);
    type.Field("Volume", &SoundContainer::Volume);
    type.Field("Clips", &SoundContainer::Clips);
}

void SoundConfig::Describe(engine::Type<SoundConfig>& type) {
    type.Namespace("Orvandel.Modules.Sound.Runtime.Configuration");
    type.Field("_sounds", &SoundConfig::_sounds);
}

}  // namespace shell
