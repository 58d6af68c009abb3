#include "engine/Register.h"

#include "engine/data/Registry.h"

namespace engine {

void RegisterUi(Registry& /*registry*/) {}

}  // namespace engine
