#pragma once

#include <span>
#include <string_view>

#include "engine/core/Frame.h"
#include "engine/data/Type.h"

namespace engine {

/// The classes that data can name: components, assets and polymorphic records. Each subsystem lists
/// its own in a Register function, together with its hooks (see RunAt).
class Registry {
public:
    template <class... Types>
    void Add() {
        (Add(TypeOf<Types>()), ...);
    }
    void Add(const TypeInfo& type);

    /// In the order they were added.
    static std::span<const TypeInfo* const> All();

    /// By full name, or by a short name that only one class has; else null.
    static const TypeInfo* Find(std::string_view name);

    /// The class that a scalar names. Fails when there is none, or more than one.
    static const TypeInfo& Named(std::string_view name, const Node& where);
};

}  // namespace engine
