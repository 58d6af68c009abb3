/*
 * Implements the timing of spawns: repeated at an interval, once after an optional delay, or in
 * one burst. Each mode ends in SpawnRandomTemplate, which goes through Control, so that has to be
 * set before the first spawn.
 */
#include "combat/spawning/SpawnMode.h"

#include "engine/time/Timers.h"

namespace combat {

namespace {

constexpr std::string_view kNamespace = "Grannet.Spawning.Control.Modes";

}  // namespace

void SpawnMode::Describe(engine::Type<SpawnMode>& type) {
    type.Namespace("Orvandel.Modules.Spawning.Runtime.Control.Modes");
    type.Field("Control", &SpawnMode::Control);
    type.Operation("Init", &SpawnMode::Init);
    type.Operation("Begin", &SpawnMode::Begin);
    type.Operation("Complete", &SpawnMode::Complete);
    type.Operation("Pause", &SpawnMode::Pause);
    type.Operation("Unpause", &SpawnMode::Unpause);
}

void SpawnMode::Init(engine::Ref<SpawnControl> control) {
    Control = control;
    // Called after Control is set, so the handler can already use it.
    Inited();
}

void IntervalSpawn::Describe(engine::Type<IntervalSpawn>& type) {
    type.Namespace(kNamespace);
    type.Extends<SpawnMode>();
    type.Field("_interval", &IntervalSpawn::_interval);
}

void IntervalSpawn::Begin() {
    // Brings ElapsedTime to zero even when the restart is refused because this component is
    // inactive or disabled.
    Complete();
    Unpause();
}

void IntervalSpawn::Unpause() {
    IntervalProcessor().Restart({this, &IntervalSpawn::SpawnRandomTemplate});
}

void SequentialSpawn::Describe(engine::Type<SequentialSpawn>& type) {
    type.Namespace(kNamespace);
    type.Extends<SpawnMode>();
    type.Field("Delay", &SequentialSpawn::Delay);
}

void SequentialSpawn::Unpause() {
    if (Delay > 0.0f) {
        // Kept in _timers so that Pause can cancel a spawn that is still waiting; Unpause then
        // waits the whole Delay again.
        _timers.Add(engine::Timers::After(Delay, {this, &SequentialSpawn::SpawnRandomTemplate}));
    } else {
        SpawnRandomTemplate();
    }
}

void PrewarmSpawn::Describe(engine::Type<PrewarmSpawn>& type) {
    type.Namespace(kNamespace);
    type.Extends<SpawnMode>();
}

void PrewarmSpawn::Begin() {
    // Counts attempts, not templates used: with 3 templates there are 3 random picks, which may
    // repeat one and leave out another. If the container has room for only 2, the third attempt
    // makes nothing.
    for (auto left = Control->Spawner->Container->Templates.size(); left > 0; --left) {
        SpawnRandomTemplate();
    }
}

}  // namespace combat
