#include "engine/Register.h"

#include "engine/data/Registry.h"

namespace engine {

void RegisterPhysics(Registry& /*registry*/) {}

}  // namespace engine
