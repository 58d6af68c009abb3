#pragma once

#include <memory>
#include <vector>

#include "engine/render/Gizmos.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Layers.h"
#include "kit/generators/InnerCell.h"

namespace kit {

/// Lays floors of empty cell objects over a plane's mesh, and keeps track of what they hold.
///
/// Cells are made column by column, then row by row, then floor by floor, and are listed in that
/// order. Each is also shifted by this object's own position, so keep that at the origin.
class PlaneTransformsGridGenerator : public engine::Component, public engine::IDrawsGizmos {
public:
    using Cell = std::shared_ptr<InnerCell>;
    using Cells = std::vector<Cell>;

    static void Describe(engine::Type<PlaneTransformsGridGenerator>& type);

    /// The objects of an earlier grid stay, but are listed no longer.
    void GenerateGrid();

    /// Up to `count` open cells that are empty, or else that are filled, the last made first. The
    /// very last is looked at even for a count of 0.
    Cells GetCellsFromTopInCount(int count, bool onlyEmpty) const;
    Cells GetCellsWithRow(int row) const;
    // The first such cell, or null.
    Cell GetCellWithColInRow(int row, int col) const;
    Cell GetCellsWithFloor(int floor) const;

    /// Among the open cells.
    int GetFilledCellsCount() const;
    int GetUnlockedCellsCount() const;
    bool GetIsFull() const { return GetFilledCellsCount() == GetUnlockedCellsCount(); }
    /// Counts on the open cells being the first of the list.
    void UnlockCellsInCount(int count);

    engine::Ref<engine::Transform> targetPlaneTrans;
    engine::Ref<engine::Transform> targetCellsTransformsHolder;
    engine::Ref<engine::MeshRenderer> targetPlaneMeshFilter;  ///< Its mesh gives the grid's extent.
    engine::Ref<engine::MeshRenderer> targetPlaneMeshRenderer;
    /// Makes cells only over the colliders of the children of `collidersHolderTrans`.
    bool isNeedCheckInnerColliders = false;
    engine::Ref<engine::Transform> collidersHolderTrans;
    engine::LayerMask collidersLayerMask;
    engine::Vec3 cellSpawnOffset;  ///< More metres for each column, floor and row.
    engine::Ref<engine::Material> targetPlaneMaterial;
    bool isGenerated = false;
    Cells innerCells;
    int cellsDensityX = 10;
    int cellsDensityZ = 10;
    int floorsCount = 1;
    float floorsOffset = 0.4f;
    /// Blocks all but the first `initAvailableCellsCount` cells.
    bool isHaveBlockedCells = false;
    int initAvailableCellsCount = 50;

private:
    void OnCreate() override;
    void OnDestroy() override { innerCells.clear(); }
    void OnDrawGizmos() override;

    engine::Vec3 GridPoint(int floor, int row, int col) const;
    bool IsOverInnerCollider(engine::Vec3 point) const;
    void AddCell(int floor, int row, int col, engine::Vec3 point);
};

}  // namespace kit
