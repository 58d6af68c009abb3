#pragma once

#include <array>
#include <cstdint>
#include <cstring>

namespace engine::detail {

/// A pointer to a member or to a function with its type erased, so that it can be stored and
/// compared by code that is not a template.
class MemberBytes {
public:
    MemberBytes() = default;

    template <class Pointer>
    explicit MemberBytes(Pointer pointer) {
        static_assert(sizeof(Pointer) <= sizeof(_bytes));
        std::memcpy(_bytes.data(), static_cast<const void*>(&pointer), sizeof(Pointer));
    }

    /// `Pointer` must be the type that was stored.
    template <class Pointer>
    Pointer As() const {
        Pointer pointer;
        std::memcpy(static_cast<void*>(&pointer), _bytes.data(), sizeof(Pointer));
        return pointer;
    }

    bool operator==(const MemberBytes&) const = default;

private:
    std::array<std::uintptr_t, 2> _bytes{};
};

}  // namespace engine::detail
