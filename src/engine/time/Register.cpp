#include "engine/Register.h"

#include "engine/data/Registry.h"

namespace engine {

void RegisterTime(Registry& /*registry*/) {}

}  // namespace engine
