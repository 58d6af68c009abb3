/*
 * Adds InputSettings to the registry and has BeginFrame apply the queued events at the Input
 * moment.
 */
#include "engine/Register.h"

#include "engine/data/Registry.h"
#include "engine/input/InputSettings.h"
#include "engine/input/internal/InputState.h"

namespace engine {

void RegisterInput(Registry& registry) {
    registry.Add<InputSettings>();

    RunAt(Moment::Input, [] { InputState::Get().BeginFrame(); });
}

}  // namespace engine
