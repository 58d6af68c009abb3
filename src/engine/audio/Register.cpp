#include "engine/Register.h"

#include "engine/data/Registry.h"

namespace engine {

void RegisterAudio(Registry& /*registry*/) {}

}  // namespace engine
