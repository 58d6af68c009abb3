#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "foundation/events/EventManager.h"
#include "foundation/events/MainEnumEvent.h"
#include "foundation/events/Void.h"

namespace foundation {

/// While enabled, passes the bus's events of one name that carry a T to a callback list.
template <class T>
class CustomEventListener : public engine::Component {
public:
    static void Describe(engine::Type<CustomEventListener>& type) {
        type.Field("_eventName", &CustomEventListener::_eventName);
        type.Field("_callback", &CustomEventListener::_callback);
    }

protected:
    CustomEventListener() = default;

private:
    void OnEnable() override {
        EventManager::Add<T>(_eventName, {this, &CustomEventListener::OnEvent}).AddTo(_dispose);
    }
    void OnDisable() override { _dispose.Dispose(); }

    void OnEvent(T value) { _callback.Invoke(value); }

    std::string _eventName;
    engine::Callbacks<T> _callback;
    EventDisposal _dispose;
};

class CustomBoolListener : public CustomEventListener<bool> {};
class CustomIntListener : public CustomEventListener<int> {};
/// Hears only a raise with a Void. For argument-less events, use CompositeCustomVoidListener.
class CustomVoidListener : public CustomEventListener<Void> {};

/// While enabled, passes argument-less events to a callback list each.
class CompositeCustomVoidListener : public engine::Component {
public:
    struct EventRecord {
        static void Describe(engine::Type<EventRecord>& type);

        std::string eventName;
        engine::Callbacks<> callback;
    };

    static void Describe(engine::Type<CompositeCustomVoidListener>& type);

private:
    void OnEnable() override;
    void OnDisable() override;

    std::vector<EventRecord> _events;
    EventDisposal _dispose;
};

/// While enabled, passes one argument-less event of the game loop to a callback list.
class MainEventListener : public engine::Component {
public:
    static void Describe(engine::Type<MainEventListener>& type);

private:
    void OnEnable() override;
    void OnDisable() override;

    MainEnumEvent _event = MainEnumEvent::NextLevel;
    engine::Callbacks<> _callback;
    EventDisposal _disposal;
};

/// The least that a subscriber needs: a disposal, emptied when it is destroyed.
class Example : public engine::Component {
private:
    void OnDestroy() override { _disposal.Dispose(); }

    EventDisposal _disposal;
};

}  // namespace foundation
