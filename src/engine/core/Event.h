#pragma once

#include <memory>
#include <vector>

#include "engine/core/Handler.h"

namespace engine {

/// A list of handlers, called in the order they were added.
///
/// A raise calls the list as it was when the raise began and allocates nothing. An exception ends
/// the raise and reaches the raiser. Handlers whose owner is destroyed drop out by themselves.
template <class... Args>
class Event {
public:
    void Add(Handler<Args...> handler) {
        List& handlers = Edit();
        std::erase_if(handlers, [](const auto& entry) { return !entry; });
        handlers.push_back(std::move(handler));
    }

    /// Removes the newest equal handler, if there is one.
    void Remove(const Handler<Args...>& handler) {
        for (std::size_t index = Size(); index-- > 0;) {
            if ((*_handlers)[index] == handler) {
                List& handlers = Edit();
                handlers.erase(handlers.begin() + static_cast<std::ptrdiff_t>(index));
                return;
            }
        }
    }

    void Clear() { _handlers.reset(); }

    std::size_t Size() const { return _handlers ? _handlers->size() : 0; }

    void Invoke(Args... args) const {
        if (const std::shared_ptr<const List> handlers = _handlers) {
            for (const auto& handler : *handlers) {
                handler(args...);
            }
        }
    }

private:
    using List = std::vector<Handler<Args...>>;

    /// The list, copied first when a raise or another event shares it.
    List& Edit() {
        if (_handlers.use_count() != 1) {
            _handlers = std::make_shared<List>(_handlers ? *_handlers : List());
        }
        return *_handlers;
    }

    std::shared_ptr<List> _handlers;
};

}  // namespace engine
