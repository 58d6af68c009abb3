/*
 * Lays out cells over a plane and answers questions about them. GenerateGrid walks floors, rows
 * and columns: GridPoint gives each place its point, IsOverInnerCollider may reject it, and
 * AddCell makes the object and appends the cell to `innerCells`. The lookups and counts read that
 * list, and its order decides which cells are found or unlocked first. The class does not call
 * GenerateGrid itself, so the list is empty until a caller does.
 */
#include "kit/generators/PlaneTransformsGridGenerator.h"

#include <algorithm>
#include <iterator>

#include <fmt/format.h>

#include "engine/physics/Physics.h"

namespace kit {

using engine::Vec3;
using Grid = PlaneTransformsGridGenerator;

void Grid::Describe(engine::Type<Grid>& type) {
    type.Field("targetPlaneTrans", &Grid::targetPlaneTrans);
    type.Field("targetCellsTransformsHolder", &Grid::targetCellsTransformsHolder);
    type.Field("targetPlaneMeshFilter", &Grid::targetPlaneMeshFilter);
    type.Field("targetPlaneMeshRenderer", &Grid::targetPlaneMeshRenderer);
    type.Field("isNeedCheckInnerColliders", &Grid::isNeedCheckInnerColliders);
    type.Field("collidersHolderTrans", &Grid::collidersHolderTrans);
    type.Field("collidersLayerMask", &Grid::collidersLayerMask);
    type.Field("cellSpawnOffset", &Grid::cellSpawnOffset);
    type.Field("cellsDensityX", &Grid::cellsDensityX);
    type.Field("cellsDensityZ", &Grid::cellsDensityZ);
    type.Field("floorsCount", &Grid::floorsCount);
    type.Field("floorsOffset", &Grid::floorsOffset);
    type.Field("isHaveBlockedCells", &Grid::isHaveBlockedCells);
    type.Field("initAvailableCellsCount", &Grid::initAvailableCellsCount);
    type.Operation("GenerateGrid", &Grid::GenerateGrid);
    type.Operation("UnlockCellsInCount", &Grid::UnlockCellsInCount);
}

void Grid::GenerateGrid() {
    innerCells.clear();
    for (int floor = 0; floor < floorsCount; ++floor) {
        for (int row = 0; row < cellsDensityZ; ++row) {
            for (int col = 0; col < cellsDensityX; ++col) {
                const Vec3 point = GridPoint(floor, row, col);
                if (!isNeedCheckInnerColliders || IsOverInnerCollider(point)) {
                    AddCell(floor, row, col, point);
                }
            }
        }
    }
    isGenerated = true;
}

Grid::Cells Grid::GetCellsFromTopInCount(int count, bool onlyEmpty) const {
    Cells found;
    for (auto cell = innerCells.rbegin(); cell != innerCells.rend(); ++cell) {
        if (!(*cell)->isBlocked && (*cell)->GetIsEmpty() == onlyEmpty) {
            found.push_back(*cell);
        }
        if (std::ssize(found) >= count) {
            break;
        }
    }
    return found;
}

Grid::Cells Grid::GetCellsWithRow(int row) const {
    Cells found;
    std::ranges::copy_if(innerCells, std::back_inserter(found),
                         [&](const Cell& cell) { return cell->row == row; });
    return found;
}

Grid::Cell Grid::GetCellWithColInRow(int row, int col) const {
    // With several floors this gives the cell on the lowest-numbered one that has it.
    const auto found = std::ranges::find_if(
        innerCells, [&](const Cell& cell) { return cell->row == row && cell->col == col; });
    return found != innerCells.end() ? *found : nullptr;
}

Grid::Cell Grid::GetCellsWithFloor(int floor) const {
    const auto found = std::ranges::find(innerCells, floor, &InnerCell::floorNum);
    return found != innerCells.end() ? *found : nullptr;
}

int Grid::GetFilledCellsCount() const {
    // Filled cells that are blocked are left out, so this never exceeds the unlocked count. With
    // no open cell both are 0, and GetIsFull is true.
    return static_cast<int>(std::ranges::count_if(
        innerCells, [](const Cell& cell) { return !cell->isBlocked && !cell->GetIsEmpty(); }));
}

int Grid::GetUnlockedCellsCount() const {
    return static_cast<int>(std::ranges::count(innerCells, false, &InnerCell::isBlocked));
}

void Grid::UnlockCellsInCount(int count) {
    // Skipping as many cells as are open lands on the first blocked one: with the first 50 of 100
    // open, a count of 5 opens indices 50 to 54.
    auto cell = innerCells.begin() + GetUnlockedCellsCount();
    for (; count > 0 && cell != innerCells.end(); --count, ++cell) {
        (*cell)->SetIsBlocked(false);
    }
}

void Grid::OnCreate() {
    if (targetPlaneMeshRenderer) {
        targetPlaneMaterial = targetPlaneMeshRenderer->OwnMaterial();
    }
}

void Grid::OnDrawGizmos() {
    for (const Cell& cell : innerCells) {
        if (cell->cellObj) {
            engine::Gizmos::SetColor(cell->isBlocked ? engine::kRed : engine::kWhite);
            engine::Gizmos::DrawSphere(cell->cellObj->GetTransform().Position(),
                                       InnerCell::kRadius);
        }
    }
}

Vec3 Grid::GridPoint(int floor, int row, int col) const {
    const Vec3 place(col, floor, row);
    const Vec3 extents = targetPlaneMeshFilter->GetMesh()->GetBounds().Extents();
    const float height = targetPlaneTrans->Position().y;

    // With extents of 5 and a density of 10 the step is 1, so columns run from -5 to 4: the first
    // lies on the edge, the last one step short of the other. A density of 0 never gets here from
    // GenerateGrid, whose loops then do not run.
    Vec3 local = 2.0f * extents / Vec3(cellsDensityX, 1, cellsDensityZ) * place - extents;
    local.y = height;
    Vec3 point = targetPlaneTrans->PointToWorld(local);
    // Sets the world height outright, so a tilted plane still has level floors.
    point.y = height + floorsOffset * place.y;
    return point + cellSpawnOffset * place;
}

bool Grid::IsOverInnerCollider(Vec3 point) const {
    const Vec3 up = targetPlaneTrans->Up();
    // Starts 2 above the point and ends 1 below it. Over a level plane with a `floorsOffset` of
    // 0.4 and no `cellSpawnOffset`, floor 2 (0.8 up) still reaches a collider at the plane's
    // height, but floor 3 (1.2 up) does not.
    const std::optional<engine::CastHit> hit =
        engine::Physics::CastRay({point + 2.0f * up, -up}, 3.0f, {collidersLayerMask});
    // The collider's object must be a direct child of the holder.
    return hit && hit->collider->GetTransform().Parent().Get() == &*collidersHolderTrans;
}

void Grid::AddCell(int floor, int row, int col, Vec3 point) {
    const auto cell = std::make_shared<InnerCell>(this);
    cell->name = fmt::format("InnerCell_floor_{}_col_{}_row_{}", floor, col, row);
    cell->row = row;
    cell->col = col;
    cell->floorNum = floor;
    cell->parentTrans = *targetCellsTransformsHolder;
    // The list's length is this cell's index, as it is not added yet. Places passed over do not
    // count towards `initAvailableCellsCount`.
    cell->isBlocked = isHaveBlockedCells && std::ssize(innerCells) >= initAvailableCellsCount;
    cell->cellObj = engine::Object::Create(cell->name);

    engine::Transform& transform = cell->cellObj->GetTransform();
    transform.SetPose(point + GetTransform().Position(), targetPlaneTrans->Rotation());
    // The pose is a world one, set before parenting so that the holder's own pose does not shift
    // it.
    transform.SetParent(cell->parentTrans);
    innerCells.push_back(cell);
}

}  // namespace kit
