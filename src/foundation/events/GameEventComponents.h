/*
 * Components that tie a scene to channels. A listener registers itself with its channel when
 * enabled and unregisters when disabled; in between, a raise on the channel arrives at
 * OnEventInvoked, which passes the item to the callback list. A sender goes the other way, as Send
 * raises its item on the channel. The classes without template parameters only fix the item type
 * and the channel that carries it.
 */
#pragma once

#include "engine/scene/Component.h"
#include "foundation/events/GameEvent.h"

namespace foundation {

/// While enabled, passes what is raised on a channel to a callback list.
template <class T, class Channel>
class GameEventListenerBase : public engine::Component, public IGameEventListener<T> {
public:
    static void Describe(engine::Type<GameEventListenerBase>& type) {
        type.Field("_gameEvent", &GameEventListenerBase::_gameEvent);
        type.Field("_eventResponse", &GameEventListenerBase::_eventResponse);
        type.Operation("OnEventInvoked", &GameEventListenerBase::OnEventInvoked);
    }

    void OnEventInvoked(T item) override { _eventResponse.Invoke(item); }

protected:
    GameEventListenerBase() = default;

private:
    void OnEnable() override {
        // A listener with no channel set is allowed, and simply never registers.
        if (_gameEvent) {
            _gameEvent->RegisterListener(*this);
        }
    }

    void OnDisable() override {
        // Leaves the channel that the reference names now, so that must still be the one joined in
        // OnEnable.
        if (_gameEvent) {
            _gameEvent->UnregisterListener(*this);
        }
    }

    engine::Ref<Channel> _gameEvent;
    engine::Callbacks<T> _eventResponse;
};

class VoidListener : public GameEventListenerBase<Void, VoidEvent> {};
class BoolListener : public GameEventListenerBase<bool, BoolEvent> {};
class IntListener : public GameEventListenerBase<int, IntEvent> {};

template <class T>
class IGameEventSender {
public:
    virtual ~IGameEventSender() = default;
    virtual void Send(T item) = 0;
};

/// Raises a channel, which must be set.
template <class T, class Channel>
class GameEventSender : public engine::Component, public IGameEventSender<T> {
public:
    static void Describe(engine::Type<GameEventSender>& type) {
        type.Field("_event", &GameEventSender::_event);
        type.Operation("Send", &GameEventSender::Send);
    }

    void Send(T item) override { _event->Invoke(item); }

protected:
    GameEventSender() = default;

private:
    engine::Ref<Channel> _event;
};

/// A callback list that carries no Void calls it as `{call: VoidSender.Send, with: {}}`.
class VoidSender : public GameEventSender<Void, VoidEvent> {};

}  // namespace foundation
