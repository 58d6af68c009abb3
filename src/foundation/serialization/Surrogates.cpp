/*
 * Finds the surrogate for a type by a linear search in the order of adding, and fills a selector
 * with those of the engine's value types.
 */
#include "foundation/serialization/Surrogates.h"

#include <algorithm>

namespace foundation {

const SerializationSurrogate* SurrogateSelector::GetSurrogate(const std::type_info& type) const {
    const auto found = std::ranges::find_if(
        _surrogates,
        [&](const SerializationSurrogate& surrogate) { return surrogate.type->id == type; });
    // Points into the vector, so adding another surrogate can leave the pointer dangling.
    return found != _surrogates.end() ? &*found : nullptr;
}

void AddAllEngineSurrogates(SurrogateSelector& selector) {
    using Member = SerializationSurrogate::MemberType;
    // The names are in the order in which the members are written. Calling this twice on one
    // selector appends second entries that GetSurrogate never reaches, since the first match wins.
    selector.AddSurrogate(
        SerializationSurrogate::Of<engine::Color>({"r", "g", "b", "a"}, Member::Float));
    selector.AddSurrogate(
        SerializationSurrogate::Of<engine::Quat>({"x", "y", "z", "w"}, Member::Float));
    selector.AddSurrogate(SerializationSurrogate::Of<engine::Vec2Int>({"x", "y"}, Member::Integer));
    selector.AddSurrogate(SerializationSurrogate::Of<engine::Vec2>({"x", "y"}, Member::Float));
    selector.AddSurrogate(
        SerializationSurrogate::Of<engine::Vec3Int>({"x", "y", "z"}, Member::Integer));
    selector.AddSurrogate(SerializationSurrogate::Of<engine::Vec3>({"x", "y", "z"}, Member::Float));
    selector.AddSurrogate(
        SerializationSurrogate::Of<engine::Vec4>({"x", "y", "z", "w"}, Member::Float));
}

}  // namespace foundation
