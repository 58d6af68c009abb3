/*
 * Holds the tables for argument-less and array events, plus the watchers; those for typed events
 * are made by the template in the header. Adding returns a handle that undoes it, and raising
 * looks the name up in the table that fits the argument.
 */
#include "foundation/events/EventManager.h"

namespace foundation {
namespace {

engine::Global<SingleEvent> SingleEventHandler;
engine::Global<ObjectArgsEvent> ObjectArgsHandler;
engine::Global<engine::Event<std::string_view>> Watchers;

}  // namespace

DisposeContainer EventManager::Add(const EventKey& key, engine::Action handler) {
    return SingleEvent::Subscribe(SingleEventHandler, key.Name(), std::move(handler));
}

void EventManager::Remove(const EventKey& key, const engine::Action& handler) {
    SingleEventHandler->Remove(key.Name(), handler);
}

void EventManager::Invoke(const EventKey& key) {
    // With no watchers, a raise costs just this size test before it goes to the handlers.
    if (Watchers->Size() != 0) [[unlikely]] {
        Watchers->Invoke(key.Name());
    }
    SingleEventHandler->Invoke(key.Name());
}

DisposeContainer EventManager::Add(const EventKey& key, ObjectArgsEvent::Handler handler) {
    return ObjectArgsEvent::Subscribe(ObjectArgsHandler, key.Name(), std::move(handler));
}

void EventManager::Remove(const EventKey& key, const ObjectArgsEvent::Handler& handler) {
    ObjectArgsHandler->Remove(key.Name(), handler);
}

// Watchers are not told of array events.
void EventManager::Invoke(const EventKey& key, ObjectArray& arguments) {
    ObjectArgsHandler->Invoke(key.Name(), arguments);
}

engine::Event<std::string_view>& EventManager::Raised() {
    return *Watchers;
}

}  // namespace foundation
