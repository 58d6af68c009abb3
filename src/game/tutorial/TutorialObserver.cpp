/*
 * Ties the tutorial subscriptions to the component's life. They are added before AwakeOverride and
 * released before OnDestroyOverride, so a subclass's own cleanup runs when it no longer hears
 * events.
 */
#include "game/tutorial/TutorialObserver.h"

#include "foundation/events/EventManager.h"
#include "game/tutorial/Tutorial.h"

namespace game {

void TutorialObserver::OnCreate() {
    using foundation::EventManager;
    using enum Tutorial::Events;
    // The handler is virtual, so the call reaches the subclass's override.
    EventManager::Add(Started, {this, &TutorialObserver::OnTutorialStarted}).AddTo(Disposal);
    EventManager::Add(Completed, {this, &TutorialObserver::OnTutorialCompleted}).AddTo(Disposal);
    AwakeOverride();
}

void TutorialObserver::OnDestroy() {
    Disposal.Dispose();
    OnDestroyOverride();
}

void TutorialEventsForwarder::Describe(engine::Type<TutorialEventsForwarder>& type) {
    type.Field("_onBegin", &TutorialEventsForwarder::_onBegin);
    type.Field("_onCompeted", &TutorialEventsForwarder::_onCompeted);
}

}  // namespace game
