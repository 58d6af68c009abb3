#include "foundation/Register.h"

#include "engine/data/Registry.h"

namespace foundation {

void Register([[maybe_unused]] engine::Registry& registry) {}

}  // namespace foundation
