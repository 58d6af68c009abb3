#include "combat/Register.h"

#include "combat/health/HealthComponent.h"
#include "engine/data/Registry.h"

namespace combat {

void Register(engine::Registry& registry) {
    registry.Add<HealthComponent>();
}

}  // namespace combat
