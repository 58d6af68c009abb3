#pragma once

#include <memory>
#include <type_traits>
#include <vector>

#include "engine/core/Event.h"
#include "engine/data/Codec.h"

namespace engine {

/// The calls that data wired into a callback list:
///
///     OnDead:
///       - {call: Ragdoll.Reset}                            # on this object
///       - {on: Shield, call: Object.SetActive, with: false}
///
/// Without `with`, a call is handed the list's own argument if it takes one of that type.
class WiredCalls {
public:
    /// `argument` is the type that the list is invoked with, or null.
    void Read(const Node& node, Linker& linker, const std::type_info* argument);
    void CopyFrom(const WiredCalls& source, const Remap& remap);

    /// Calls on destroyed targets are passed over.
    void Invoke(const void* argument) const;

    std::size_t Size() const { return _calls ? _calls->size() : 0; }
    bool Names(std::string_view operation) const;

private:
    struct Call {
        Ref<Managed> target;
        const OperationInfo* operation = nullptr;
        std::shared_ptr<void> fixedArgument;
    };

    static Call ReadCall(const Node& node, Linker& linker, const std::type_info* argument);

    std::shared_ptr<const std::vector<Call>> _calls;
};

/// A callback list with no argument or one: first the calls wired in data, then the handlers that
/// code added. A copy of the object keeps only the wired ones.
template <class... Args>
class Callbacks {
    static_assert(sizeof...(Args) <= 1);

public:
    void Add(Handler<Args...> handler) { _handlers.Add(std::move(handler)); }
    void Remove(const Handler<Args...>& handler) { _handlers.Remove(handler); }
    /// Removes what code added; the wired calls stay.
    void RemoveHandlers() { _handlers.Clear(); }

    std::size_t Size() const { return _wired.Size() + _handlers.Size(); }
    /// Whether data wired in an operation of that name, of whatever class.
    bool IsWiredTo(std::string_view operation) const { return _wired.Names(operation); }

    void Invoke(Args... args) const {
        const void* argument = nullptr;
        ((argument = &args), ...);
        _wired.Invoke(argument);
        _handlers.Invoke(args...);
    }

private:
    friend struct Codec<Callbacks>;

    WiredCalls _wired;
    Event<Args...> _handlers;
};

template <class... Args>
struct Codec<Callbacks<Args...>> {
    static void Read(Callbacks<Args...>& list, const Node& node, Linker& linker) {
        const std::type_info* argument = nullptr;
        ((argument = &typeid(Args)), ...);
        list._wired.Read(node, linker, argument);
    }
    static Node Write(const Callbacks<Args...>&) { return {}; }
    static void Copy(Callbacks<Args...>& to, const Callbacks<Args...>& from, const Remap& remap) {
        to._wired.CopyFrom(from._wired, remap);
    }
};

extern template class Callbacks<>;
extern template const ValueType& ValueTypeOf<Callbacks<>>();

}  // namespace engine
