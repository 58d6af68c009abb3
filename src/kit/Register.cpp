#include "kit/Register.h"

#include "engine/data/Registry.h"

namespace kit {

void Register([[maybe_unused]] engine::Registry& registry) {}

}  // namespace kit
