/*
 * Keeps the list of classes that data can name and finds them by full or short name. All lookups
 * go through Namesakes, which narrows the search to one short name.
 */
#include "engine/data/Registry.h"

#include <map>
#include <vector>

#include <fmt/core.h>

#include "engine/core/Global.h"

namespace engine {
namespace {

struct Registered {
    std::vector<const TypeInfo*> all;
    std::multimap<std::string_view, const TypeInfo*> byShortName;
};

Global<Registered> registered;

/// The classes whose short name is the last word of `name`.
auto Namesakes(std::string_view name) {
    // "Misc.Entities.Gate" is looked up as "Gate"; without a dot, rfind gives npos and adding 1
    // starts at 0.
    const auto [first, last] =
        registered->byShortName.equal_range(name.substr(name.rfind('.') + 1));
    return std::ranges::subrange(first, last);
}

}  // namespace

void Registry::Add(const TypeInfo& type) {
    // Adding a class twice changes nothing.
    for (const auto& [name, other] : Namesakes(type.name)) {
        if (other == &type) {
            return;
        }
    }
    registered->all.push_back(&type);
    // The key is a view of the type's own name, so a registered TypeInfo must stay alive.
    registered->byShortName.emplace(type.name, &type);
}

std::span<const TypeInfo* const> Registry::All() {
    return registered->all;
}

const TypeInfo* Registry::Find(std::string_view name) {
    const auto namesakes = Namesakes(name);
    for (const auto& [shortName, type] : namesakes) {
        // A wrong prefix finds nothing, even when the short name is unique.
        if (type->fullName == name ||
            (shortName == name && std::ranges::distance(namesakes) == 1)) {
            return type;
        }
    }
    return nullptr;
}

const TypeInfo& Registry::Named(std::string_view name, const Node& where) {
    if (const TypeInfo* type = Find(name)) {
        return *type;
    }
    std::string choices;
    for (const auto& [shortName, type] : Namesakes(name)) {
        choices += (choices.empty() ? "; write " : " or ") + type->fullName;
    }
    where.Fail(fmt::format("unknown type '{}'{}", name, choices));
}

}  // namespace engine
