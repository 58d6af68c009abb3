#pragma once

#include <vector>

#include "engine/render/internal/DrawList.h"

namespace engine {

/// One draw call.
struct SurfaceBatch {
    const SurfaceItem* first = nullptr;  ///< Stands for all its items.
    std::size_t firstIndex = 0;
    std::size_t indexCount = 0;
    std::size_t firstInstance = 0;
    std::size_t instanceCount = 0;
};

/// Sorts a list's surfaces into as few draw calls as their order allows.
class SurfaceBatches {
public:
    void Build(const DrawList& list);

    std::vector<SurfaceBatch> shadows;
    /// Stage by stage: opaque ones from the nearest, blended ones from the furthest.
    std::vector<SurfaceBatch> view;
    std::vector<SurfaceInstance> instances;
    std::vector<std::uint32_t> posedIndices;

private:
    /// Makes batches of the items in `_order`.
    void Merge(const DrawList& list, bool byMaterial, std::vector<SurfaceBatch>& batches);

    std::vector<const SurfaceItem*> _order;
};

}  // namespace engine
