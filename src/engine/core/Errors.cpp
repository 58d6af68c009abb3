/*
 * Makes readable type names and the null reference error that carries one.
 */
#include "engine/core/Errors.h"

#include <cctype>
#include <cstdlib>
#include <memory>

#include <cxxabi.h>

namespace engine {

std::string ShortName(const std::type_info& type) {
    // The demangler allocates with malloc, hence free. It gives null on failure, and the raw name
    // is used instead.
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    std::string_view rest = demangled ? demangled.get() : type.name();

    std::string name;
    // Where the identifier being copied starts in `name`. A "::" cuts back to it, so
    // engine::Ref<engine::Text> becomes Ref<Text>.
    std::size_t wordStart = 0;
    while (!rest.empty()) {
        constexpr std::string_view kAnonymous = "(anonymous namespace)";
        // Skipped whole, since its parentheses and space would move wordStart and so survive the
        // cut.
        if (rest.starts_with(kAnonymous)) {
            rest.remove_prefix(kAnonymous.size());
        } else if (rest.starts_with("::")) {
            name.resize(wordStart);
            rest.remove_prefix(2);
        } else {
            name += rest.front();
            if (std::isalnum(static_cast<unsigned char>(rest.front())) == 0 &&
                rest.front() != '_') {
                wordStart = name.size();
            }
            rest.remove_prefix(1);
        }
    }
    return name;
}

void ThrowNullReference(const std::type_info& type) {
    throw NullReferenceError("Null reference: the " + ShortName(type) + " is unset or destroyed");
}

}  // namespace engine
