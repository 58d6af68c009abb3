/*
 * Hands the foundation classes to the engine's registry, one Add for each class. Register is the
 * only entry point; it calls helpers that group the classes by subject and share nothing but the
 * registry passed to them. An Add is given nothing but the type, so a new class needs its header
 * included here as well as a line in the helper it fits.
 */
#include "foundation/Register.h"

#include "engine/data/Registry.h"
#include "foundation/actions/ActionBase.h"
#include "foundation/actions/BranchingActions.h"
#include "foundation/actions/ObjectActions.h"
#include "foundation/actions/PlaySoundAction.h"
#include "foundation/actions/SignalActions.h"
#include "foundation/actions/TimedActions.h"
#include "foundation/events/BusListeners.h"
#include "foundation/events/BusSenders.h"
#include "foundation/events/GameEventComponents.h"
#include "foundation/scene/GizmoDrawing.h"
#include "foundation/serialization/Examples.h"
#include "foundation/singletons/PersistentObject.h"
#include "foundation/states/StateMachineComponent.h"
#include "foundation/triggers/Conditions.h"
#include "foundation/triggers/PhysicalTriggers.h"
#include "foundation/triggers/Triggers.h"

namespace foundation {
namespace {

// Holds the events themselves and the components that listen for and send them. Example is added
// here too, and not with the other samples in RegisterExamples.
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

// The states and the machine are separate entries, so a further kind of state needs a line of its
// own.
void RegisterStates(engine::Registry& registry) {
    registry.Add<State>();
    registry.Add<StateBehavior>();
    registry.Add<StateMachineComponent>();
    registry.Add<StateMachineInitialization>();
}

void RegisterScene(engine::Registry& registry) {
    registry.Add<PersistentObject>();
    registry.Add<GizmoDrawing>();
    registry.Add<GizmosCube>();
    registry.Add<GizmosSphere>();
}

// The conditions at the end have no helper of their own, so a new one belongs here beside the
// triggers.
void RegisterTriggers(engine::Registry& registry) {
    registry.Add<StartTrigger>();
    registry.Add<UpdateTrigger>();
    registry.Add<ButtonTrigger>();
    registry.Add<TriggerGroup>();
    registry.Add<ColliderTriggerTrigger>();
    registry.Add<ColliderTriggerEnterTrigger>();
    registry.Add<ColliderTriggerExitTrigger>();
    registry.Add<ColliderTriggerStayTrigger>();
    registry.Add<CollisionEnterTrigger>();
    registry.Add<CollisionExitTrigger>();
    registry.Add<CollisionStayTrigger>();
    registry.Add<BoxTrigger>();
    registry.Add<ColliderTagCondition>();
    registry.Add<NotFirstTimeCondition>();
    registry.Add<FreeSphereCondition>();
}

// ActionBase has a working Fire and can stand as a class of its own, so it is added like its
// subclasses. Fields such as OnceAction's `_action` refer to an ActionBase, and can therefore hold
// whichever of these classes derives from it. A new action needs a line here besides its Describe.
void RegisterActions(engine::Registry& registry) {
    registry.Add<ActionBase>();
    registry.Add<OnceAction>();
    registry.Add<ToggleAction>();
    registry.Add<SeriesAction>();
    registry.Add<RandomChanceAction>();
    registry.Add<RandomSampleAction>();
    registry.Add<ShiftSplitterAction>();
    registry.Add<CooldownAction>();
    registry.Add<DelayedAction>();
    registry.Add<HitPauseAction>();
    registry.Add<DestroyObjectAction>();
    registry.Add<DestroyObjectsAction>();
    registry.Add<SetActiveAction>();
    registry.Add<SpawnObjectAction>();
    registry.Add<RandomPositionAction>();
    registry.Add<QueueAnimationAction>();
    registry.Add<CallbackAction>();
    registry.Add<SendCallbackEventAction>();
    registry.Add<DebugAction>();
    registry.Add<PlaySoundAction>();
}

void RegisterExamples(engine::Registry& registry) {
    registry.Add<InteractableAsset>();
    registry.Add<InteractableComponent>();
    registry.Add<InterfaceReferenceExample>();
    registry.Add<LogCommand>();
    registry.Add<InstantiateCommand>();
    registry.Add<AddTypeMenuCommand>();
    registry.Add<StructCommand>();
    // A nested class is an entry apart from the class around it, and is named through it.
    registry.Add<CommandExample::NestedCommand>();
    registry.Add<CommandExample>();
    registry.Add<SampleCircle>();
    registry.Add<SampleSquare>();
    registry.Add<PickerExample>();
    registry.Add<PickerPreferences>();
    registry.Add<ValidationExample>();
}

}  // namespace

// The helpers are visible only in this source file, so a new one has no effect until it is called
// here. No class is listed twice among them; keep it so when moving one from group to group.
void Register(engine::Registry& registry) {
    RegisterEvents(registry);
    RegisterStates(registry);
    RegisterScene(registry);
    RegisterTriggers(registry);
    RegisterActions(registry);
    RegisterExamples(registry);
}

}  // namespace foundation
