#pragma once

#include <concepts>
#include <memory>
#include <vector>

#include "engine/core/Managed.h"

namespace combat {

/// A small record that travels with a hit and tells the target's reactions what happened. Lists
/// share their records, so copy one before changing it.
class IDamageParameter : public engine::Record {};

/// The records of one hit; `{}` for none. An entry may be empty.
using DamageParameterList = std::vector<std::shared_ptr<IDamageParameter>>;

/// The first record of that kind, or null.
template <std::derived_from<IDamageParameter> T>
const T* FindParameter(const DamageParameterList& parameters) {
    for (const std::shared_ptr<IDamageParameter>& parameter : parameters) {
        if (const auto* match = dynamic_cast<const T*>(parameter.get())) {
            return match;
        }
    }
    return nullptr;
}

}  // namespace combat
