/*
 * Keeps two tables, one for handlers of a single untyped value and one for handlers of an array.
 * The type of the handler or argument picks the overload and so the table, which means a name used
 * in both stands for two separate events.
 */
#include "foundation/events/DynamicEventManager.h"

namespace foundation {
namespace {

engine::Global<DynamicArgEvent> DynamicArgHandler;
engine::Global<DynamicArgsEvent> DynamicArgsHandler;

}  // namespace

DisposeContainer DynamicEventManager::Add(const EventKey& key, DynamicArgEvent::Handler handler) {
    return DynamicArgEvent::Subscribe(DynamicArgHandler, key.Name(), std::move(handler));
}

void DynamicEventManager::Remove(const EventKey& key, const DynamicArgEvent::Handler& handler) {
    DynamicArgHandler->Remove(key.Name(), handler);
}

void DynamicEventManager::Invoke(const EventKey& key, const std::any& argument) {
    DynamicArgHandler->Invoke(key.Name(), argument);
}

DisposeContainer DynamicEventManager::Add(const EventKey& key, DynamicArgsEvent::Handler handler) {
    return DynamicArgsEvent::Subscribe(DynamicArgsHandler, key.Name(), std::move(handler));
}

void DynamicEventManager::Remove(const EventKey& key, const DynamicArgsEvent::Handler& handler) {
    DynamicArgsHandler->Remove(key.Name(), handler);
}

// The array is passed on by reference, not copied, so a handler that changes it changes what later
// handlers and the raiser see.
void DynamicEventManager::Invoke(const EventKey& key, ObjectArray& arguments) {
    DynamicArgsHandler->Invoke(key.Name(), arguments);
}

}  // namespace foundation
