#pragma once

#include <concepts>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/core/Managed.h"
#include "engine/core/MemberBytes.h"

namespace engine {

/// A callback that can be compared, and that is skipped once its owner is destroyed.
///
///     health.HealthChanged.Add({this, &HealthBar::Refresh});  // an operation of an object
///     tween.OnComplete({this, [this] { Hide(); }});           // a closure with an owner
///     LevelLoaded->Add(&ClearCache);                          // a free function
///
/// A closure that captures `this` must name it as its owner. An object that is not Managed cannot
/// be watched, and must remove its handlers before it goes. Calling an empty handler does nothing.
/// Handlers are equal when they call the same operation on the same object; a closure equals only
/// the copies of its own handler.
template <class... Args>
class Handler {
public:
    Handler() = default;
    Handler(std::nullptr_t) {}

    template <class Target, class Class, class Method>
    requires std::is_function_v<Method> && std::invocable<Method Class::*, Class*, Args...> Handler(
        Target* target, Method Class::*method)
        : _call(&CallMethod<Class, Method Class::*>),
          _target(static_cast<Class*>(target)),
          _operation(method) {
        if constexpr (std::derived_from<Target, Managed>) {
            _owner = target->GetIdentity();
        } else if constexpr (std::is_polymorphic_v<Target>) {
            const auto* managed = dynamic_cast<const Managed*>(target);
            _owner = managed != nullptr ? managed->GetIdentity() : Identity{};
        }
    }

    template <class Function>
    requires(!std::same_as<Function, Handler> && std::invocable<Function&, Args...>)
        Handler(Function function) {
        if constexpr (std::is_pointer_v<Function>) {
            _call = &CallFunction<Function>;
            _operation = detail::MemberBytes(function);
        } else {
            _call = &CallClosure<Function>;
            _closure = std::make_shared<Function>(std::move(function));
            _target = _closure.get();
        }
    }

    template <class Function>
    requires(!std::is_member_pointer_v<Function> && std::invocable<Function&, Args...>)
        Handler(const Managed* owner, Function function)
        : Handler(std::move(function)) {
        _owner = owner->GetIdentity();
    }

    /// False when empty, or when the owner is gone.
    explicit operator bool() const {
        return _call != nullptr && (_owner.slot == 0 || detail::Find(_owner) != nullptr);
    }

    /// The handler may be reassigned or destroyed by what it calls.
    void operator()(Args... args) const {
        if (*this) {
            _call(*this, std::forward<Args>(args)...);
        }
    }

    bool operator==(const Handler& other) const {
        return _target == other._target && _owner == other._owner && _operation == other._operation;
    }

private:
    template <class Class, class Method>
    static void CallMethod(const Handler& self, Args... args) {
        const auto method = self._operation.template As<Method>();
        (static_cast<Class*>(self._target)->*method)(std::forward<Args>(args)...);
    }

    template <class Function>
    static void CallFunction(const Handler& self, Args... args) {
        self._operation.template As<Function>()(std::forward<Args>(args)...);
    }

    template <class Function>
    static void CallClosure(const Handler& self, Args... args) {
        const std::shared_ptr<void> keptAlive = self._closure;
        (*static_cast<Function*>(keptAlive.get()))(std::forward<Args>(args)...);
    }

    void (*_call)(const Handler&, Args...) = nullptr;
    Identity _owner;
    void* _target = nullptr;
    detail::MemberBytes _operation;
    std::shared_ptr<void> _closure;
};

using Action = Handler<>;

}  // namespace engine
