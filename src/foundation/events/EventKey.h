#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/core/Enum.h"

namespace foundation {

/// The name of an event, as an argument: a text, or a member of any enumeration that has
/// ENGINE_ENUM_NAMES, which stands for its name. A value that is no member stands for its digits.
class EventKey {
public:
    EventKey(std::string_view name) : _name(name) {}
    EventKey(const char* name) : _name(name) {}
    EventKey(const std::string& name) : _name(name) {}

    template <engine::NamedEnum Enum>
    EventKey(Enum member) : _name(engine::EnumName(member)) {
        if (_name.empty()) {
            SpellOut(static_cast<int>(member));
        }
    }

    EventKey(const EventKey&) = delete;
    EventKey& operator=(const EventKey&) = delete;

    std::string_view Name() const { return _name; }

private:
    void SpellOut(int number);

    std::string_view _name;
    std::array<char, 11> _digits;
};

}  // namespace foundation
