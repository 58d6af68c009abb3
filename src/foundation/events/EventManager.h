#pragma once

#include <type_traits>

#include "engine/core/Event.h"
#include "foundation/events/EventKey.h"
#include "foundation/events/EventTable.h"

namespace foundation {

/// The event bus: named events between things that do not know each other. Main thread only.
///
///     EventManager::Add(MainEnumEvent::Win, {this, &Gate::OnWin}).AddTo(_disposal);
///     EventManager::Add<int>("Score", {this, &Board::Show}).AddTo(_disposal);
///     EventManager::Invoke<int>("Score", 3);
///
/// Each exact argument type has a table of its own, so one name in two tables is two unrelated
/// events. That is why the type is always written out, and never deduced from a value.
///
/// A raise calls the handlers in the order they were added and allocates nothing. It sees what they
/// change: one added meanwhile is called, one removed before its turn is not, and no other is
/// passed over. An exception ends the raise and reaches the raiser.
class EventManager {
public:
    static DisposeContainer Add(const EventKey& key, engine::Action handler);
    /// Removes the oldest equal handler, if there is one.
    static void Remove(const EventKey& key, const engine::Action& handler);
    static void Invoke(const EventKey& key);

    template <class T>
    static DisposeContainer Add(const EventKey& key, typename GenericEvent<T>::Handler handler) {
        return GenericEvent<T>::Subscribe(GenericEventHandler<T>, key.Name(), std::move(handler));
    }
    template <class T>
    static void Remove(const EventKey& key, const typename GenericEvent<T>::Handler& handler) {
        GenericEventHandler<T>->Remove(key.Name(), handler);
    }
    template <class T>
    static void Invoke(const EventKey& key, std::type_identity_t<T> value) {
        GenericEventHandler<T>->Invoke(key.Name(), std::move(value));
    }

    static DisposeContainer Add(const EventKey& key, ObjectArgsEvent::Handler handler);
    static void Remove(const EventKey& key, const ObjectArgsEvent::Handler& handler);
    static void Invoke(const EventKey& key, ObjectArray& arguments);

    /// For tools that watch the game: raised with the name of every argument-less event, before its
    /// handlers.
    static engine::Event<std::string_view>& Raised();

    /// How many handlers, of all names and kinds, a raise would call.
    static int SubscriptionCount() { return EventBase::TotalSubscriptionCount(); }

private:
    template <class T>
    static inline engine::Global<GenericEvent<T>> GenericEventHandler;
};

}  // namespace foundation
