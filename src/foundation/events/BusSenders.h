#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "foundation/events/MainEnumEvent.h"

namespace foundation {

/// Lets a button or a callback list raise a named event that carries a bool.
class CustomBoolSender : public engine::Component {
public:
    static constexpr bool DefaultFlag = true;

    static void Describe(engine::Type<CustomBoolSender>& type);

    void Send(bool flag);
    void Send() { Send(DefaultFlag); }

private:
    std::string _eventName;
};

/// The same for an argument-less event.
class CustomVoidSender : public engine::Component {
public:
    static void Describe(engine::Type<CustomVoidSender>& type);

    void Send();

private:
    std::string _eventName;
};

/// The same for an event of the game loop.
class MainEventSender : public engine::Component {
public:
    static void Describe(engine::Type<MainEventSender>& type);

    void Send();

private:
    MainEnumEvent _event = MainEnumEvent::NextLevel;
};

}  // namespace foundation
