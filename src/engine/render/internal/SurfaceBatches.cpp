/*
 * Turns a draw list into batches twice over: once for shadows, where geometry alone decides what
 * is joined, and once for the view, where the material counts too. Each time Build selects and
 * sorts pointers to the items, and Merge joins neighbours. Both passes append to the same instance
 * and index arrays, which the batches refer to by offset. Batches also point into the list, so it
 * must outlive them unchanged.
 */
#include "engine/render/internal/SurfaceBatches.h"

#include <tuple>

namespace engine {
namespace {

/// Equal for items that one call can draw, materials aside.
auto GeometryKey(const SurfaceItem& item) {
    // Posed items have no mesh and get zeros here, so they can be joined although their index
    // ranges differ; Merge copies those ranges together.
    const bool isPosed = item.mesh == nullptr;
    return std::tuple(item.inFront, item.mirrored, isPosed ? 0 : item.mesh->InstanceId(),
                      isPosed ? 0 : item.firstIndex, isPosed ? 0 : item.indexCount);
}

auto LookKey(const SurfaceItem& item) {
    return std::tuple(item.stage, item.material->InstanceId());
}

// The items lie in one array, so their addresses are the order in which they were added.

auto ShadowOrder(const SurfaceItem* item) {
    return std::tuple(GeometryKey(*item), item);
}

auto ViewOrder(const SurfaceItem* item) {
    // Only blended items put distance before look. For the others this is 0, so equal materials
    // and meshes end up side by side, nearest first.
    const float fromFurthest = item->stage == DrawStage::Blended ? -item->distance : 0.0f;
    return std::tuple(item->stage, fromFurthest, LookKey(*item), GeometryKey(*item), item->distance,
                      item);
}

bool CanShareCall(const SurfaceItem& a, const SurfaceItem& b, bool byMaterial) {
    if (GeometryKey(a) != GeometryKey(b)) {
        return false;
    }
    // Figures are drawn as one instance.
    return !byMaterial || (LookKey(a) == LookKey(b) && (a.mesh || a.instance == b.instance));
}

}  // namespace

void SurfaceBatches::Build(const DrawList& list) {
    // Cleared here and not in Merge, or the second pass would wipe what the shadow batches refer
    // to.
    instances.clear();
    posedIndices.clear();
    const auto select = [&](bool SurfaceItem::*wanted, auto order) {
        _order.clear();
        for (const SurfaceItem& item : list.surfaces) {
            if (item.*wanted) {
                _order.push_back(&item);
            }
        }
        std::ranges::sort(_order, {}, order);
    };

    select(&SurfaceItem::castsShadow, &ShadowOrder);
    Merge(list, false, shadows);

    select(&SurfaceItem::inView, &ViewOrder);
    Merge(list, true, view);
    // What is hidden by something drawn earlier is never shaded.
    const auto opaqueEnd = std::ranges::partition_point(
        view, [](const SurfaceBatch& batch) { return batch.first->stage == DrawStage::Opaque; });
    // The first item of an opaque batch is its nearest, thanks to ViewOrder, so its distance can
    // stand for the batch.
    std::ranges::sort(view.begin(), opaqueEnd, {}, [](const SurfaceBatch& batch) {
        return std::pair(batch.first->distance, batch.firstInstance);
    });
}

void SurfaceBatches::Merge(const DrawList& list, bool byMaterial,
                           std::vector<SurfaceBatch>& batches) {
    batches.clear();
    for (const SurfaceItem* item : _order) {
        const bool isPosed = item->mesh == nullptr;
        if (batches.empty() || !CanShareCall(*batches.back().first, *item, byMaterial)) {
            // A posed batch starts empty at the end of the copied indices and grows: with 100
            // there already, items of 30 and 12 indices give first index 100, count 42 and one
            // instance. A mesh batch keeps its index range and gains an instance per item.
            batches.push_back({item, isPosed ? posedIndices.size() : item->firstIndex,
                               isPosed ? 0 : item->indexCount, instances.size()});
        }
        SurfaceBatch& batch = batches.back();
        if (isPosed) {
            const auto first = list.posedIndices.begin() + item->firstIndex;
            posedIndices.insert(posedIndices.end(), first, first + item->indexCount);
            batch.indexCount += item->indexCount;
        }
        if (!isPosed || batch.instanceCount == 0) {
            instances.push_back(item->instance);
            ++batch.instanceCount;
        }
    }
}

}  // namespace engine
