/*
 * Components that turn a call to Send, made from data, into a raise on the bus, under a name or
 * enumeration member set in data.
 */
#include "foundation/events/BusSenders.h"

#include "foundation/events/EventManager.h"

namespace foundation {

void CustomBoolSender::Describe(engine::Type<CustomBoolSender>& type) {
    type.Field("_eventName", &CustomBoolSender::_eventName);
    // Both overloads share one name: the plain one sends DefaultFlag, the other the bool it is
    // given.
    type.PlainOperation("Send", &CustomBoolSender::Send);
    type.Operation<bool>("Send", &CustomBoolSender::Send);
}

void CustomBoolSender::Send(bool flag) {
    // Goes to the table for bool, so argument-less listeners of the same name are not called.
    EventManager::Invoke<bool>(_eventName, flag);
}

void CustomVoidSender::Describe(engine::Type<CustomVoidSender>& type) {
    type.Field("_eventName", &CustomVoidSender::_eventName);
    type.Operation("Send", &CustomVoidSender::Send);
}

void CustomVoidSender::Send() {
    EventManager::Invoke(_eventName);
}

void MainEventSender::Describe(engine::Type<MainEventSender>& type) {
    type.Field("_event", &MainEventSender::_event);
    type.Operation("Send", &MainEventSender::Send);
}

void MainEventSender::Send() {
    EventManager::Invoke(_event);
}

}  // namespace foundation
