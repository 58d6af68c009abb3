/*
 * Components that subscribe to the bus in OnEnable and put each handle in a disposal, which
 * OnDisable empties. Enabling again therefore subscribes anew without doubling the handlers.
 */
#include "foundation/events/BusListeners.h"

namespace foundation {

void CompositeCustomVoidListener::EventRecord::Describe(engine::Type<EventRecord>& type) {
    type.Field("eventName", &EventRecord::eventName);
    type.Field("callback", &EventRecord::callback);
}

void CompositeCustomVoidListener::Describe(engine::Type<CompositeCustomVoidListener>& type) {
    type.Field("_events", &CompositeCustomVoidListener::_events);
}

void CompositeCustomVoidListener::OnEnable() {
    for (const EventRecord& record : _events) {
        // The handler captures its own copy of the callback, so it does not refer back to the
        // record in the vector.
        EventManager::Add(record.eventName,
                          {this, [callback = record.callback] { callback.Invoke(); }})
            .AddTo(_dispose);
    }
}

void CompositeCustomVoidListener::OnDisable() {
    _dispose.Dispose();
}

void MainEventListener::Describe(engine::Type<MainEventListener>& type) {
    type.Field("_event", &MainEventListener::_event);
    type.Field("_callback", &MainEventListener::_callback);
}

void MainEventListener::OnEnable() {
    // This one captures the component instead, and reads the callback list when the event is
    // raised.
    EventManager::Add(_event, {this, [this] { _callback.Invoke(); }}).AddTo(_disposal);
}

void MainEventListener::OnDisable() {
    _disposal.Dispose();
}

}  // namespace foundation
