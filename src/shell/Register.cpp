#include "shell/Register.h"

#include "engine/data/Registry.h"

namespace shell {

void Register([[maybe_unused]] engine::Registry& registry) {}

}  // namespace shell
