#pragma once

#include <memory>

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
        const auto subscription = std::make_shared<Subscription>();
        _changed.Add([subscription, handler](T value) {
            if (!subscription->ended) {
                handler(value);
            }
        });
        handler(_value);
        return Disposable(subscription);
    }

    /// Drops every subscriber and takes no more. The value can still be read and set.
    void Dispose() {
        _disposed = true;
        _changed.Clear();
    }

private:
    T _value;
    Event<T> _changed;
    bool _disposed = false;
};

}  // namespace engine
