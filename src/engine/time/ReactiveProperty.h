#pragma once

#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/time/Disposable.h"

namespace engine {

/// A value that tells its subscribers when it changes.
template <class T>
class ReactiveProperty {
public:
    explicit ReactiveProperty(T value = {}) : _value(std::move(value)) {}

    const T& Value() const { return _value; }

    /// Setting the value it already has tells nobody.
    void SetValue(T value) {
        if (value != _value) {
            _value = std::move(value);
            _changed.Invoke(_value);
        }
    }

    /// Calls `handler` at once with the present value, and then at every change.
    Disposable Subscribe(Handler<T> handler) {
        if (_disposed) {
            return {};
        }
        DropEnded();
        const auto subscription = std::make_shared<Subscription>();
        const Handler<T> relay = [subscription, handler](const T& value) {
            if (!subscription->ended) {
                handler(value);
            }
        };
        _changed.Add(relay);
        _subscribers.push_back({subscription, handler, relay});
        handler(_value);
        return Disposable(subscription);
    }

    /// Drops every subscriber and takes no more. The value can still be read and set.
    void Dispose() {
        _disposed = true;
        _changed.Clear();
        _subscribers.clear();
    }

private:
    struct Subscriber {
        std::shared_ptr<Subscription> subscription;
        Handler<T> handler;
        Handler<T> relay;  ///< What stands for it in `_changed`.
    };

    void DropEnded() {
        std::erase_if(_subscribers, [this](const Subscriber& subscriber) {
            const bool ended = subscriber.subscription->ended || !subscriber.handler;
            if (ended) {
                _changed.Remove(subscriber.relay);
            }
            return ended;
        });
    }

    T _value;
    Event<T> _changed;
    std::vector<Subscriber> _subscribers;
    bool _disposed = false;
};

}  // namespace engine
