#include "game/Register.h"

#include "engine/data/Registry.h"

namespace game {

void Register([[maybe_unused]] engine::Registry& registry) {}

}  // namespace game
