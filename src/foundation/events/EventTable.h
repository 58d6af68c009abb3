#pragma once

#include <algorithm>
#include <any>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Global.h"
#include "engine/core/Handler.h"
#include "foundation/events/EventDisposal.h"
#include "foundation/events/NameMap.h"

namespace foundation {

/// What the bus's tables have in common: they can be counted together.
class EventBase {
public:
    EventBase(const EventBase&) = delete;
    EventBase& operator=(const EventBase&) = delete;

    /// Over every table: the handlers that a raise would call.
    static int TotalSubscriptionCount();

protected:
    EventBase();
    ~EventBase();

private:
    virtual int SubscriptionCount() const = 0;
};

/// The handlers of one kind, by event name.
template <class... Args>
class EventTable final : public EventBase {
public:
    using Handler = engine::Handler<Args...>;

    /// Adds to the table in `holder`, and gives the handle that removes from it again.
    static DisposeContainer Subscribe(engine::Global<EventTable>& holder, std::string_view name,
                                      Handler handler);
    /// Removes the oldest equal handler, if there is one.
    void Remove(std::string_view name, const Handler& handler);
    void Invoke(std::string_view name, Args... args);

private:
    /// While a raise walks the list, a removed handler leaves a gap, so that no other one moves.
    struct List {
        void CloseGaps() {
            if (raises == 0) {
                std::erase_if(handlers, [](const Handler& handler) { return !handler; });
            }
        }

        std::vector<Handler> handlers;
        int raises = 0;  ///< How many are under way.
    };

    struct RaiseScope {
        explicit RaiseScope(List& raised) : list(raised) { ++list.raises; }
        ~RaiseScope() { --list.raises; }

        List& list;
    };

    int SubscriptionCount() const override;

    NameMap<List> _events;
};

template <class... Args>
DisposeContainer EventTable<Args...>::Subscribe(engine::Global<EventTable>& holder,
                                                std::string_view name, Handler handler) {
    List& list = holder->_events.FindOrAdd(name);
    list.CloseGaps();
    list.handlers.push_back(handler);
    return DisposeContainer([&holder, key = std::string(name), handler = std::move(handler)] {
        holder->Remove(key, handler);
    });
}

template <class... Args>
void EventTable<Args...>::Remove(std::string_view name, const Handler& handler) {
    List* const found = _events.Find(name);
    if (found == nullptr) {
        return;
    }
    List& list = *found;
    const auto entry = std::find(list.handlers.begin(), list.handlers.end(), handler);
    if (entry != list.handlers.end()) {
        *entry = nullptr;
        list.CloseGaps();
    }
}

template <class... Args>
[[gnu::always_inline]] inline void EventTable<Args...>::Invoke(std::string_view name,
                                                               Args... args) {
    List* const found = _events.Find(name);
    if (found == nullptr) {
        return;
    }
    List& list = *found;
    const RaiseScope raising(list);
    // By index: a handler may add to the list.
    for (std::ptrdiff_t index = 0; list.handlers.begin() + index != list.handlers.end(); ++index) {
        list.handlers.begin()[index](args...);
    }
}

template <class... Args>
int EventTable<Args...>::SubscriptionCount() const {
    int count = 0;
    _events.ForEach([&count](const List& list) {
        for (const Handler& handler : list.handlers) {
            count += handler ? 1 : 0;
        }
    });
    return count;
}

/// Untyped arguments. Every handler of a raise gets the raiser's own array.
using ObjectArray = std::vector<std::any>;

using SingleEvent = EventTable<>;
template <class T>
using GenericEvent = EventTable<T>;
using ObjectArgsEvent = EventTable<ObjectArray&>;

extern template class EventTable<>;
extern template class EventTable<ObjectArray&>;

}  // namespace foundation
