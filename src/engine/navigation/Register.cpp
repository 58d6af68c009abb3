/*
 * Adds the navigation surface and agent types to the registry that it is given.
 */
#include "engine/Register.h"

#include "engine/data/Registry.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavSurface.h"

namespace engine {

void RegisterNavigation(Registry& registry) {
    registry.Add<NavSurface>();
    registry.Add<NavAgent>();
}

}  // namespace engine
