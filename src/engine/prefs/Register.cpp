#include "engine/Register.h"

#include "engine/data/Registry.h"

namespace engine {

void RegisterPrefs(Registry& /*registry*/) {}

}  // namespace engine
