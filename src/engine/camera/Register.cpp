#include "engine/Register.h"

#include "engine/data/Registry.h"

namespace engine {

void RegisterCamera(Registry& /*registry*/) {}

}  // namespace engine
