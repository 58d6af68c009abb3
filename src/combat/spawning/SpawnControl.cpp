/*
 * Runs spawning as a chain: TryBegin hands this control to the mode, the mode calls back into
 * TrySpawnFromContainer when it is time, and TrySpawn asks the provider for a place before the
 * Spawner makes the object. A provider that runs out of places ends the run through Complete.
 */
#include "combat/spawning/SpawnControl.h"

#include "combat/spawning/SpawnMode.h"
#include "foundation/scene/CollectionExtensions.h"

namespace combat {

void SpawnControl::Describe(engine::Type<SpawnControl>& type) {
    type.Namespace("Orvandel.Modules.Spawning.Runtime.Control");
    type.Field("_autoStart", &SpawnControl::_autoStart);
    type.Field("Spawner", &SpawnControl::Spawner);
    type.Field("_mode", &SpawnControl::_mode);
    type.Field("ParameterProvider", &SpawnControl::ParameterProvider);
    type.Operation("TryBegin", &SpawnControl::TryBegin);
    type.Operation("Complete", &SpawnControl::Complete);
    type.Operation("Pause", &SpawnControl::Pause);
    type.Operation("Unpause", &SpawnControl::Unpause);
    type.Operation("TrySpawn", &SpawnControl::TrySpawn);
    type.Operation("TrySpawnFromContainer", &SpawnControl::TrySpawnFromContainer);
}

void SpawnControl::TryBegin() {
    if (!_mode) {
        TrySpawnFromContainer();
        return;
    }
    // Has to come before Begin, since a mode spawns through the control it is given here and may
    // do so within Begin.
    _mode->Init(this);
    _mode->Begin();
    // Objects that a mode makes within Begin exist before listeners hear of the start.
    Started.Invoke();
}

void SpawnControl::Complete() {
    if (_mode) {
        _mode->Complete();
        Ended.Invoke();
    }
}

void SpawnControl::Pause() {
    if (_mode) {
        _mode->Pause();
        Ended.Invoke();
    }
}

void SpawnControl::Unpause() {
    if (_mode) {
        _mode->Unpause();
        Started.Invoke();
    }
}

engine::Ref<engine::Object> SpawnControl::TrySpawn(engine::Ref<engine::Object> source) {
    // Tested before the provider is asked, so a full container does not use up a turn of a
    // provider that goes round its points. The control is not completed, so a later attempt can
    // succeed once there is room.
    if (Spawner->Container->IsFull()) {
        return nullptr;
    }
    // A missing provider counts as one with no place left, so it completes the control too.
    const std::optional<SpawnParameters> parameters =
        ParameterProvider ? ParameterProvider->TryGetParameters() : std::nullopt;
    if (!parameters) {
        Complete();
        return nullptr;
    }
    return Spawner->Spawn(source, *parameters);
}

engine::Ref<engine::Object> SpawnControl::TrySpawnFromContainer() {
    return TrySpawn(foundation::CollectionExtensions::RandomElement(Spawner->Container->Templates));
}

void SpawnControl::OnStart() {
    if (_autoStart) {
        TryBegin();
    }
}

void SpawnControl::OnReset() {
    Spawner = GetComponentInChildren<combat::Spawner>();
    _mode = GetComponentInChildren<SpawnMode>();
}

}  // namespace combat
