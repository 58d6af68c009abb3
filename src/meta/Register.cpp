#include "meta/Register.h"

#include "engine/data/Registry.h"

namespace meta {

void Register([[maybe_unused]] engine::Registry& registry) {}

}  // namespace meta
