/*
 * Ties tweened entities to the hub that ticks them. An object registers on start and unregisters
 * when destroyed; in between, each tick is passed on to its entities, and those that are not
 * started ignore it. Starting and stopping therefore only set a flag in the entities and leave the
 * registration alone.
 */
#include "kit/obstacles/TweenableObjects.h"

#include <algorithm>

namespace kit {

void TweenableObserverBase::Describe(engine::Type<TweenableObserverBase>& type) {
    type.Namespace("Durrow.Entities.Tweener");
    type.Field("UpdateType", &TweenableObserverBase::_updateType);
    type.Field("AutoStart", &TweenableObserverBase::AutoStart);
    type.Operation("Subscribe", &TweenableObserverBase::Subscribe);
    type.Operation("Unsubscribe", &TweenableObserverBase::Unsubscribe);
    type.Operation("InvokeUpdate", &TweenableObserverBase::InvokeUpdate);
    type.Operation("StartMotion", &TweenableObserverBase::StartMotion);
    type.Operation("StopMotion", &TweenableObserverBase::StopMotion);
}

void TweenableObserverBase::OnStart() {
    Subscribe();
    // Without AutoStart, an entity whose own IsStarted is set in the data still moves, since that
    // flag is read on each tick.
    if (AutoStart) {
        StartMotion();
    }
}

void TweenableObserverBase::Unsubscribe() {
    // When the program ends, the hub may go first.
    if (const engine::Ref<MainTweenHandler> hub = MainTweenHandler::Instance()) {
        hub->Unregister(*this);
    }
}

void MonoTweenableObject::Describe(engine::Type<MonoTweenableObject>& type) {
    type.Namespace("Durrow.Entities.Dynamic");
    type.Extends<TweenableObserverBase>();
    type.Field("_dynamic", &MonoTweenableObject::_dynamic);
}

void MultipleTweenableObject::Describe(engine::Type<MultipleTweenableObject>& type) {
    type.Namespace("Durrow.Entities.Tweener");
    type.Extends<TweenableObserverBase>();
    type.Field("_dynamics", &MultipleTweenableObject::_dynamics);
}

void MultipleTweenableObject::InvokeUpdate() {
    // The entities tick in list order, each by its own clock and speed. If two of them set the
    // position of the same handle, the later one wins.
    std::ranges::for_each(_dynamics, &TweenableEntity::InvokeUpdate);
}

void MultipleTweenableObject::StartMotion() {
    std::ranges::for_each(_dynamics, &TweenableEntity::Start);
}

void MultipleTweenableObject::StopMotion() {
    // The elapsed times are kept, which is what lets StartMotion go on from the same place.
    std::ranges::for_each(_dynamics, &TweenableEntity::Stop);
}

void MultipleTweenableObject::OnDrawGizmosSelected() {
    std::ranges::for_each(_dynamics, &TweenableEntity::DrawGizmos);
}

}  // namespace kit
