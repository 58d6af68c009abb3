#include "engine/Register.h"

#include "engine/data/Registry.h"

namespace engine {

void RegisterAnimation(Registry& /*registry*/) {}

}  // namespace engine
