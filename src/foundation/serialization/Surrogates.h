#pragma once

#include <string>
#include <typeinfo>
#include <vector>

#include "engine/data/Codec.h"

namespace foundation {

/// How the binary serializer writes one of the engine's value types: as its named members, in
/// order, each a 32-bit number of one kind, read back by name. The engine's codec of the type takes
/// that form, so a field of the type inside a record is written alike.
struct SerializationSurrogate {
    enum class MemberType { Float, Integer };

    template <class V>
    static SerializationSurrogate Of(std::vector<std::string> members, MemberType memberType) {
        return {&engine::ValueTypeOf<V>(), std::move(members), memberType};
    }

    engine::Node Write(const void* value) const { return type->write(value); }
    /// Into a value that the caller has just made, so members the node lacks keep their defaults.
    void Read(void* value, const engine::Node& node, engine::Linker& linker) const {
        type->read(value, node, linker);
    }

    const engine::ValueType* type;
    std::vector<std::string> members;
    MemberType memberType;
};

/// The surrogates that a serializer writes value types through, in the order they were added.
class SurrogateSelector {
public:
    void AddSurrogate(SerializationSurrogate surrogate) {
        _surrogates.push_back(std::move(surrogate));
    }
    /// The first added for the type; none when there is none.
    const SerializationSurrogate* GetSurrogate(const std::type_info& type) const;
    const std::vector<SerializationSurrogate>& Surrogates() const { return _surrogates; }

private:
    std::vector<SerializationSurrogate> _surrogates;
};

/// Colour, rotation, and the 2-integer, 2-float, 3-integer, 3-float and 4-float vectors.
void AddAllEngineSurrogates(SurrogateSelector& selector);

}  // namespace foundation
