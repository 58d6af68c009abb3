/*
 * Connects presenters to spawning: each hooks its two handlers to a control's Started and Ended
 * events, and the interval one also follows the countdown of its IntervalSpawn through
 * ElapsedTime. Unsubscribe names the same pairs of object and method as Subscribe, so it must be
 * given the same control.
 */
#include "combat/spawning/SpawnPresenter.h"

namespace combat {

void SpawnPresenter::Describe(engine::Type<SpawnPresenter>& type) {
    type.Operation("Subscribe", &SpawnPresenter::Subscribe);
    type.Operation("Unsubscribe", &SpawnPresenter::Unsubscribe);
}

void SpawnPresenter::Subscribe(engine::Ref<SpawnControl> control) {
    control->Started.Add({this, &SpawnPresenter::OnSpawnStarted});
    control->Ended.Add({this, &SpawnPresenter::OnSpawnEnded});
}

void SpawnPresenter::Unsubscribe(engine::Ref<SpawnControl> control) {
    control->Started.Remove({this, &SpawnPresenter::OnSpawnStarted});
    control->Ended.Remove({this, &SpawnPresenter::OnSpawnEnded});
}

void IntervalSpawnPresenter::Describe(engine::Type<IntervalSpawnPresenter>& type) {
    type.Namespace("Grannet.Spawning.Custom");
    type.Field("_intervalSpawn", &IntervalSpawnPresenter::_intervalSpawn);
}

void IntervalSpawnPresenter::OnStart() {
    // IntervalProcessor() throws until the mode has been created, so this must not run before
    // then.
    _subscription = _intervalSpawn->IntervalProcessor().ElapsedTime.Subscribe(
        {this, &IntervalSpawnPresenter::OnIntervalChanged});
}

}  // namespace combat
