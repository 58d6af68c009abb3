#pragma once

#include <cstdint>
#include <string_view>

#include "engine/data/Codec.h"

namespace engine {

inline constexpr int kLayerCount = 32;

/// The number of the layer with that name in the project's settings, or -1.
int LayerNamed(std::string_view name);

/// The layer that a scalar names. Fails when there is none.
int ReadLayer(const Node& name);

/// A set of layers. In data: a name, a list of names, or `Everything`.
struct LayerMask {
    static constexpr LayerMask Everything() { return {~0u}; }

    constexpr bool Contains(int layer) const {
        return layer >= 0 && layer < kLayerCount && ((bits >> layer) & 1u) != 0;
    }

    bool operator==(const LayerMask&) const = default;

    std::uint32_t bits = 0;
};

ENGINE_PLAIN_CODEC(LayerMask);

}  // namespace engine
