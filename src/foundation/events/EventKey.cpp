/*
 * Writes a nameless enumeration value into the key's own buffer; -2147483648 fills all eleven
 * characters.
 */
#include "foundation/events/EventKey.h"

#include <charconv>

namespace foundation {

void EventKey::SpellOut(int number) {
    char* const first = _digits.data();
    _name = std::string_view(first, std::to_chars(first, first + _digits.size(), number).ptr);
}

}  // namespace foundation
