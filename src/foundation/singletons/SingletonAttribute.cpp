/*
 * Lists the registered classes that carry the singleton annotation, either themselves or through a
 * base at any height.
 */
#include "foundation/singletons/SingletonAttribute.h"

#include <algorithm>

#include "engine/data/Registry.h"

namespace foundation {
namespace {

// Climbs the bases recursively; a type without bases ends the climb, as any_of over nothing is
// false.
bool IsMarked(const engine::TypeInfo* type) {
    return type->annotations.Find<SingletonAttribute>() != nullptr ||
           std::ranges::any_of(type->bases, IsMarked);
}

}  // namespace

std::vector<std::string> SingletonAttribute::GetListOfSingletonClassNames() {
    std::vector<std::string> names;
    for (const engine::TypeInfo* type : engine::Registry::All()) {
        if (IsMarked(type)) {
            names.push_back(type->name);
        }
    }
    return names;
}

}  // namespace foundation
