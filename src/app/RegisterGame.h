#pragma once

namespace engine {
class Registry;
}

namespace app {

/// Registers every subsystem of the game.
void RegisterGame(engine::Registry& registry);

}  // namespace app
