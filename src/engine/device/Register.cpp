#include "engine/Register.h"

#include "engine/data/Registry.h"

namespace engine {

void RegisterDevice(Registry& /*registry*/) {}

}  // namespace engine
