#pragma once

#include <concepts>
#include <cstddef>
#include <functional>
#include <type_traits>

#include "engine/core/Errors.h"
#include "engine/core/Managed.h"

namespace engine {

/// A reference to an object, a component or an asset that notices when that is destroyed.
///
/// An unset or dead Ref tests false, equals `nullptr`, and throws a NullReferenceError when used.
/// T may be incomplete where the Ref is only stored, and may be an interface of the thing.
template <class T>
class Ref {
public:
    constexpr Ref() = default;
    constexpr Ref(std::nullptr_t) {}

    template <class U>
    requires std::convertible_to<U*, T*> Ref(U* thing) : _identity(IdentityOf(thing)) {}

    template <class U>
    requires std::convertible_to<U*, T*> Ref(U& thing) : Ref(&thing) {}

    template <class U>
    requires std::convertible_to<U*, T*> Ref(const Ref<U>& other)
        : _identity(other.GetIdentity()) {}

    /// The caller vouches that the identity belongs to a T.
    static Ref FromIdentity(Identity identity) {
        Ref ref;
        ref._identity = identity;
        return ref;
    }

    explicit operator bool() const { return detail::Find(_identity) != nullptr; }

    /// The thing, or null. For use within one call: never store the pointer.
    T* Get() const {
        if constexpr (std::derived_from<T, Managed>) {
            return static_cast<T*>(detail::Find(_identity));
        } else {
            static_assert(sizeof(T) > 0, "include the header of the referenced class");
            return dynamic_cast<T*>(detail::Find(_identity));
        }
    }

    T& operator*() const {
        T* thing = Get();
        if (thing == nullptr) [[unlikely]] {
            ThrowNullReference(typeid(T));
        }
        return *thing;
    }
    T* operator->() const { return &**this; }

    /// The same thing as another class or interface; unset when it is none.
    template <class U>
    Ref<U> As() const {
        const bool matches = dynamic_cast<U*>(detail::Find(_identity)) != nullptr;
        return Ref<U>::FromIdentity(matches ? _identity : Identity{});
    }

    Identity GetIdentity() const { return _identity; }

    /// By identity, so a dead Ref can still be found in a list and removed from it.
    friend bool operator==(const Ref& a, const Ref& b) { return a._identity == b._identity; }
    friend bool operator==(const Ref& ref, std::nullptr_t) { return !ref; }

private:
    template <class U>
    static Identity IdentityOf(const U* thing) {
        const Managed* managed = nullptr;
        if constexpr (std::derived_from<U, Managed>) {
            managed = thing;
        } else {
            managed = dynamic_cast<const Managed*>(thing);
        }
        return managed != nullptr ? managed->GetIdentity() : Identity{};
    }

    Identity _identity;
};

template <class T>
Ref(T*) -> Ref<T>;
template <std::derived_from<Managed> T>
Ref(T&) -> Ref<T>;

/// Destroys an object (with all below it), a component or an asset at the end of this frame, or of
/// the frame in which `delay` seconds of game time have passed. Nothing happens for a dead Ref.
void Destroy(Ref<Managed> thing, float delay = 0.0f);

/// Destroys it before returning. Its memory still lasts until the end of the frame.
void DestroyNow(Ref<Managed> thing);

}  // namespace engine

/// For lookups only: nothing may depend on the order of a hashed container.
template <class T>
struct std::hash<engine::Ref<T>> {
    std::size_t operator()(const engine::Ref<T>& ref) const { return ref.GetIdentity().slot; }
};
