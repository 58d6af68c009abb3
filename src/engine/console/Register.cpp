#include "engine/Register.h"

#include "engine/data/Registry.h"

namespace engine {

void RegisterConsole(Registry& /*registry*/) {}

}  // namespace engine
