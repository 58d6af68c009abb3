#pragma once

#include "engine/core/Event.h"
#include "engine/data/Asset.h"
#include "foundation/events/Void.h"

namespace foundation {

template <class T>
class IGameEventListener {
public:
    virtual ~IGameEventListener() = default;
    virtual void OnEventInvoked(T item) = 0;
};

/// A channel: an asset that passes what is raised on it to its listeners. Channels are joined by
/// reference, and have nothing to do with the bus's names.
template <class T>
class GameEventBase : public engine::Asset {
public:
    static void Describe(engine::Type<GameEventBase>& type) {
        type.Operation("Invoke", &GameEventBase::Invoke);
    }

    /// A listener is held once, however often it registers.
    void RegisterListener(IGameEventListener<T>& listener) {
        UnregisterListener(listener);
        _listeners.Add(HandlerOf(listener));
    }
    void UnregisterListener(IGameEventListener<T>& listener) {
        _listeners.Remove(HandlerOf(listener));
    }

    /// Reaches those that were registered when the raise began.
    void Invoke(T item) { _listeners.Invoke(item); }

protected:
    GameEventBase() = default;

private:
    static engine::Handler<T> HandlerOf(IGameEventListener<T>& listener) {
        return {&listener, &IGameEventListener<T>::OnEventInvoked};
    }

    engine::Event<T> _listeners;
};

class VoidEvent : public GameEventBase<Void> {
public:
    static void Describe(engine::Type<VoidEvent>& type);

    using GameEventBase::Invoke;
    void Invoke() { Invoke(Void()); }
};

/// A channel with a value of its own, for a raise that gives none.
template <class T>
class ValueEvent : public GameEventBase<T> {
public:
    static void Describe(engine::Type<ValueEvent>& type) {
        type.template Extends<GameEventBase<T>>();
        type.Field("_value", &ValueEvent::_value);
        type.PlainOperation("Invoke", &ValueEvent::Invoke);
    }

    using GameEventBase<T>::Invoke;
    void Invoke() { Invoke(_value); }

protected:
    ValueEvent() = default;

private:
    T _value{};
};

class BoolEvent : public ValueEvent<bool> {};
class IntEvent : public ValueEvent<int> {};

}  // namespace foundation
