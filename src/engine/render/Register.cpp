#include "engine/Register.h"

#include "engine/data/Registry.h"

namespace engine {

void RegisterRender(Registry& /*registry*/) {}

}  // namespace engine
