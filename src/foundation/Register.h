#pragma once

namespace engine {
class Registry;
}

namespace foundation {

/// Lists the classes that data can name, and the run-on-load hooks.
void Register(engine::Registry& registry);

}  // namespace foundation
