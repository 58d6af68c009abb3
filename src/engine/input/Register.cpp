#include "engine/Register.h"

#include "engine/data/Registry.h"

namespace engine {

void RegisterInput(Registry& /*registry*/) {}

}  // namespace engine
