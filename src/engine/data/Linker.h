#pragma once

#include <string_view>
#include <typeinfo>
#include <unordered_map>

#include "engine/core/Managed.h"

namespace engine {

struct Node;

/// What a reference in data must lead to.
struct Wanted {
    const std::type_info& id;
    bool (*accepts)(const Managed& thing);
    /// The class of an asset written in place with no `type:`; null when there is no such class.
    const TypeInfo& (*inlineType)();
};

/// Turns the references in data into things while values are read. This base serves data that
/// stands alone, such as a saved text: it has no references.
class Linker {
public:
    virtual ~Linker() = default;

    /// What a path, or an asset written in place, stands for. Fails when that is not `wanted`.
    virtual Managed& Resolve(const Node& reference, const Wanted& wanted);

    /// Whether an unknown field is passed over instead of refused, as in a saved text that another
    /// version of the game wrote.
    virtual bool SkipsUnknownFields() const { return true; }
};

/// While objects are copied: which copy stands for which source.
class Remap {
public:
    void Add(Identity source, Identity copy) { _copies[source.slot] = {source, copy}; }

    /// The copy of a thing that was copied; any other thing stays itself.
    Identity operator()(Identity source) const;

private:
    struct Pair {
        Identity source;
        Identity copy;
    };

    std::unordered_map<std::uint32_t, Pair> _copies;
};

}  // namespace engine
