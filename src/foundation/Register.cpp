#include "foundation/Register.h"

#include "engine/data/Registry.h"
#include "foundation/events/BusListeners.h"
#include "foundation/events/BusSenders.h"
#include "foundation/events/GameEventComponents.h"
#include "foundation/singletons/PersistentObject.h"
#include "foundation/states/StateMachineComponent.h"

namespace foundation {
namespace {

void RegisterEvents(engine::Registry& registry) {
    registry.Add<CustomBoolListener>();
    registry.Add<CustomIntListener>();
    registry.Add<CustomVoidListener>();
    registry.Add<CompositeCustomVoidListener>();
    registry.Add<MainEventListener>();
    registry.Add<CustomBoolSender>();
    registry.Add<CustomVoidSender>();
    registry.Add<MainEventSender>();
    registry.Add<VoidEvent>();
    registry.Add<BoolEvent>();
    registry.Add<IntEvent>();
    registry.Add<VoidListener>();
    registry.Add<BoolListener>();
    registry.Add<IntListener>();
    registry.Add<VoidSender>();
    registry.Add<Example>();
}

void RegisterStates(engine::Registry& registry) {
    registry.Add<State>();
    registry.Add<StateBehavior>();
    registry.Add<StateMachineComponent>();
    registry.Add<StateMachineInitialization>();
}

void RegisterScene(engine::Registry& registry) {
    registry.Add<PersistentObject>();
}

}  // namespace

void Register(engine::Registry& registry) {
    RegisterEvents(registry);
    RegisterStates(registry);
    RegisterScene(registry);
}

}  // namespace foundation
