#include "engine/Register.h"

#include "engine/data/Registry.h"

namespace engine {

void RegisterNavigation(Registry& /*registry*/) {}

}  // namespace engine
