#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>
#include <type_traits>

/// Gives an enumeration's members their names, for data, saves and the event bus. Goes in the
/// enumeration's namespace: `ENGINE_ENUM_NAMES(Team, Player, Enemy, Neitral)`.
#define ENGINE_ENUM_NAMES(Enum, ...)                                         \
    [[maybe_unused]] constexpr auto DescribeEnum(Enum) {                     \
        using enum Enum;                                                     \
        return ::engine::detail::MakeEnumMembers(#__VA_ARGS__, __VA_ARGS__); \
    }

namespace engine {

struct EnumMember {
    std::string_view name;
    int value = 0;
};

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E value) {
    DescribeEnum(value);
};

namespace detail {

template <class... Members>
constexpr auto MakeEnumMembers(std::string_view names, Members... values) {
    std::array<EnumMember, sizeof...(Members)> members{EnumMember{{}, static_cast<int>(values)}...};
    for (EnumMember& member : members) {
        names.remove_prefix(names.find_first_not_of(", "));
        member.name = names.substr(0, names.find_first_of(", "));
        names.remove_prefix(member.name.size());
    }
    return members;
}

template <NamedEnum E>
inline constexpr auto enumMembers = DescribeEnum(E{});

}  // namespace detail

template <NamedEnum E>
constexpr std::span<const EnumMember> EnumMembers() {
    return detail::enumMembers<E>;
}

/// Empty for a value that is no member.
template <NamedEnum E>
constexpr std::string_view EnumName(E value) {
    for (const EnumMember& member : EnumMembers<E>()) {
        if (member.value == static_cast<int>(value)) {
            return member.name;
        }
    }
    return {};
}

/// For an enumeration of bits: whether `value` holds every bit of `flags`.
template <class E>
requires std::is_enum_v<E>
constexpr bool HasFlags(E value, E flags) {
    return (static_cast<int>(value) & static_cast<int>(flags)) == static_cast<int>(flags);
}

}  // namespace engine
