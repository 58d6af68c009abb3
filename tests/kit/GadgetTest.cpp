/*
 * Tests gadgets that move, drag, make or remove objects, and generators that lay out cells and
 * walls. GadgetTest puts them in a yard and drives them by touches, direct calls and elapsed time.
 * GeneratorTest loads a scene, runs one frame and then reads what the generators built there.
 * Touches are given as world points that OnScreen projects through the main camera of that moment,
 * so the camera has to be in place before a touch is queued.
 */
#include "engine/input/InputQueue.h"
#include "engine/physics/Physics.h"
#include "kit/PropsFixture.h"
#include "kit/gadgets/Lifetimes.h"
#include "kit/gadgets/MoveToPoint.h"
#include "kit/gadgets/ScreenBound.h"
#include "kit/generators/InnerPlanesAroundCollidersGenerator.h"
#include "kit/generators/MeshBoundsTest.h"
#include "kit/generators/PlaneTransformsGridGenerator.h"

namespace kit {
namespace {

using engine::Collider;
using engine::InputQueue;
using engine::Object;
using engine::Ref;
using engine::RigidBody;
using engine::Scenes;
using engine::Vec2;
using engine::Vec3;

class GadgetTest : public PropsFixture {
protected:
    GadgetTest() { world.Spawn("template: Props/Yard"); }

    static Vec2 OnScreen(Vec3 point) { return engine::Camera::Main()->WorldToScreen(point); }
};

TEST_F(GadgetTest, ABoosterThrowsOnlyThePlayerAndOnlyWhenAThrowGetsThere) {
    struct Case {
        std::string_view rider;
        float targetHeight;
        float landsAt;
    };
    // The goal lies 5 along x. A player is thrown there when it is level with the pad, but stays
    // at 0 when it is 6 lower and no throw reaches it. The last rider has no Player component and
    // is not thrown at all.
    for (const Case& c : {Case{"Player: {Damageable: /Body}", 0, 5},
                          {"Player: {Damageable: /Body}", -6, 0},
                          {"DestroyObject", 0, 0}}) {
        const Ref<Object> pad = world.Spawn(fmt::format(R"(
position: [0, 0.15, 0]
components: [BoxCollider: {{trigger: true}}, Booster: {{_target: Goal}}]
children:
  - {{name: Goal, position: [5, {}, 0]}}
  - {{name: Rider, template: Props/Ball, components: [{}]}}
  - {{name: Body, template: Templates/Player, active: false}})",
                                                        c.targetHeight, c.rider));
        world.Run(1.02);
        EXPECT_THAT(Place("Rider").Position(), IsAt(c.landsAt, 0.15f, 0, 0.2f)) << c.rider;
        // The pad takes its children along, so that in the next round Rider, Goal and Body each
        // name one object again.
        engine::DestroyNow(pad);
    }
}

TEST_F(GadgetTest, ADraggedObjectFollowsTheGroundAndWaitsWhereThereIsNone) {
    const auto body = world.Spawn<RigidBody>(R"(
template: Props/Block
position: [0, 0.5, 0]
layer: Floor
components:
  - CallRecorder
  - DragObject:
      _offset: [0, 1, 0]
      _boxCastSize: 0.02
      _groundMask: Floor
      _movingBody: .
      _moveConstraints: FreezeRotation
      _events:
        StartDrag: [{call: CallRecorder.Say, with: "<"}]
        EndDrag: [{call: CallRecorder.Say, with: ">"}])");
    InputQueue::TouchDown(0, OnScreen({0, 0.5f, 0}));
    InputQueue::TouchMove(0, OnScreen({2, 0, 3}));
    world.RunFrames(5);
    // The ground under the finger is (2, 0, 3), and the offset of 1 lifts the body to height 1.
    // The block is on the Floor layer too, so a cast that took it for ground would put it higher.
    EXPECT_THAT(body->Position(), IsAt(2, 1, 3, 0.1f));
    EXPECT_EQ(body->Constraints(), engine::BodyConstraints::FreezeRotation);
    EXPECT_EQ(AllocationsIn(5), 0u);

    // There is no ground under this point, so the body waits at its last place with the drag still
    // on, and the release below must not move it either.
    InputQueue::TouchMove(0, OnScreen({0, 0, 25}));
    world.RunFrames(2);
    EXPECT_THAT(body->Position(), IsAt(2, 1, 3, 0.1f));
    InputQueue::TouchUp(0);
    world.RunFrames(3);
    EXPECT_THAT(body->Position(), IsAt(2, 1, 3, 0.1f));
    EXPECT_EQ(body->Constraints(), engine::BodyConstraints::None);
    EXPECT_EQ(test::CallRecorder::Take(), "<>");
}

TEST_F(GadgetTest, TheScreenBoundIsTheGroundThatIsSeenBelowItsOffset) {
    EXPECT_THROW(ScreenBound::GetBound(), std::logic_error);
    world.Spawn(R"(
position: [0, 10, 0]
rotation: [90, 0, 0]
components: [Camera: {fieldOfView: 90}, ScreenBound: {_mainCamera: .}])");
    // From height 10 a view of 90 degrees reaches 10 * tan(45) = 10 along z, and 5.625 along x on
    // a screen of 9 to 16.
    EXPECT_THAT(ScreenBound::GetBound().RightUpBoundUnscaled, IsAt(5.625f, 0, 10, 0.01f));
    // Height is ignored, as the 99 shows. The bound at the top is drawn in: 6.9 is inside and 7.1
    // outside, although the ground is seen up to 10, while -9 at the other end still counts.
    EXPECT_TRUE(ScreenBound::IsContainTopDown({5, 99, 6.9f}));
    EXPECT_TRUE(ScreenBound::IsContainTopDown({-5, 0, -9}));
    EXPECT_FALSE(ScreenBound::IsContainTopDown({0, 0, 7.1f}));
    EXPECT_FALSE(ScreenBound::IsContainTopDown({6, 0, 0}));
}

TEST_F(GadgetTest, AMoverStopsShortOfItsPointAndOfItsStart) {
    const auto mover = world.Spawn<MoveToPoint>(R"(
position: [0, 7, 0]
children:
  - {name: Mover, position: [1, 0, 0], components: [MoveToPoint: {movePoint: [6, 0, 0]}]}
  - {name: Idle, position: [1, 0, 0], components: [MoveToPoint]})");
    world.Run(2.0);
    // The points are local to the parent at height 7. The mover halts 0.8 before 6, at 5.2, and on
    // its way back 0.8 before its start at 1, at 1.8. Without a movePoint, Idle stays put.
    EXPECT_THAT(Place("Mover").Position(), IsAt(5.2f, 7, 0));
    EXPECT_THAT(Place("Idle").Position(), IsAt(1, 7, 0));
    mover->ReturnBack(10.0f);
    world.Run(1.0);
    EXPECT_THAT(Place("Mover").Position(), IsAt(1.8f, 7, 0));
}

TEST_F(GadgetTest, ObjectsAreMadeAndRemovedOnCallAndOnTime) {
    const Ref<Object> root = world.Spawn(R"(
position: [3, 1, 0]
components:
  - CreateObject: {Template: $Props/Block}
  - DestroyObject: {DestroySelfObject: false, Target: Doomed}
children:
  - {name: Doomed}
  - {name: Brief, components: [AutoDestroy]}
  - {name: Lasting, components: [DestroyObjectOverTime: {_time: 1}]})");
    root->GetComponent<CreateObject>()->Invoke();
    root->GetComponent<DestroyObject>()->Invoke();
    EXPECT_THAT(Place("/Block").Position(), IsAt(3, 1, 0));
    // Doomed is already gone, so two of the three children are left at 0.3 seconds. Brief goes by
    // 0.5 and Lasting, with its time of 1, by 1.1. The new block is not a child, or the counts
    // would be one higher.
    for (const auto& [seconds, left] : {std::pair(0.3, 2), {0.2, 1}, {0.6, 0}}) {
        world.Run(seconds);
        EXPECT_EQ(root->GetTransform().ChildCount(), left);
    }
}

TEST_F(GadgetTest, ClicksMarkAMeshsEdgesAcrossAndAlongByTurns) {
    const auto tool = world.Spawn<MeshBoundsTest>(
        "{template: Props/Block, scale: [4, 2, 6], components: [MeshBoundsTest]}");
    // The block reaches 2 along x and 3 along z from its centre. The same click at (1, 1, 0.5)
    // marks the x edge at (2, 1, 0.5) first and the z edge at (1, 1, 3) next.
    for (const Vec3& edge : {Vec3(2, 1, 0.5f), Vec3(1, 1, 3)}) {
        InputQueue::Tap(OnScreen({1, 1, 0.5f}));
        world.RunFrames(3);
        EXPECT_THAT(tool->marker2->Position(), IsNear(edge, 0.05f));
    }
}

class GeneratorTest : public PropsFixture {
protected:
    GeneratorTest() {
        Scenes::Load("Generators");
        world.RunFrames(1);
        grid = world.Get<PlaneTransformsGridGenerator>("Grid");
    }

    Ref<PlaneTransformsGridGenerator> grid;
};

TEST_F(GeneratorTest, AGridCoversItsPlaneOrOnlyItsDesignatedColliders) {
    // Two floors of 10 columns and 10 rows make 200 cells, stored floor by floor, so floor 1
    // starts at index 100. Cells are 1 apart and floors 0.5: column 9, row 2 on floor 1 is at (-5
    // + 9, 0.1 + 0.5, -5 + 2).
    EXPECT_EQ(grid->innerCells.size(), 200u);
    EXPECT_THAT(Place("Cells/InnerCell_floor_0_col_0_row_0").Position(), IsAt(-5, 0.1f, -5));
    EXPECT_THAT(Place("Cells/InnerCell_floor_1_col_9_row_2").Position(), IsAt(4, 0.6f, -3));
    EXPECT_EQ(grid->GetCellsWithRow(2).size(), 20u);
    EXPECT_EQ(grid->GetCellsWithFloor(1), grid->innerCells[100]);

    grid->isNeedCheckInnerColliders = true;
    grid->GenerateGrid();
    EXPECT_EQ(grid->innerCells.size(), 6u);
    EXPECT_EQ(grid->GetCellWithColInRow(8, 7), grid->innerCells[0]);
    // A new grid replaces the list but not the objects: the 200 old cells stay beside the 6 new
    // ones.
    EXPECT_EQ(Place("Cells").ChildCount(), 206);
}

TEST_F(GeneratorTest, OpenCellsFillFromTheTopAndBlockedOnesUnlockInOrder) {
    // The grid starts with cells 0 to 49 open, and the top ones come first. A count that is too
    // large, such as 999, yields all there are; unlocking 10 more makes cell 59 the top.
    const auto top = grid->GetCellsFromTopInCount(2, true);
    EXPECT_THAT(top, testing::ElementsAre(grid->innerCells[49], grid->innerCells[48]));
    for (const auto& cell : grid->GetCellsFromTopInCount(999, true)) {
        cell->PutObjectInside(Object::Create("Load"), true);
    }
    EXPECT_TRUE(grid->GetIsFull());
    // The load is destroyed without telling the cell, so the grid has to look at what is really
    // inside when it counts.
    engine::DestroyNow(top[0]->cellObj->GetTransform().Child(0).GetObject());
    EXPECT_FALSE(grid->GetIsFull());
    EXPECT_EQ(grid->GetFilledCellsCount(), 49);

    grid->UnlockCellsInCount(10);
    EXPECT_EQ(grid->GetCellsFromTopInCount(1, true).at(0), grid->innerCells[59]);
    grid->UnlockCellsInCount(999);
    EXPECT_EQ(grid->GetUnlockedCellsCount(), 200);
}

TEST_F(GeneratorTest, OnlyTheCellsInsideAColliderAreMarked) {
    const std::vector<Ref<Collider>> pad{world.Get<Collider>("Pad")};
    EXPECT_EQ(
        std::ranges::count_if(grid->innerCells,
                              [&](auto& cell) { return cell->GetIsCollidedWithColliders(pad); }),
        3);
}

TEST_F(GeneratorTest, WallsCloseADeckInAndLeaveItsOtherChildrenAlone) {
    for (const auto& [direction, distance] : {std::pair(engine::kLeft, 2.0f),
                                              {engine::kRight, 2.0f},
                                              {engine::kForward, 3.0f},
                                              {engine::kBack, 3.0f}}) {
        // Rays start near the middle and near the corners, where a gap between wall pieces would
        // let them through. The walls end at height 2: a ray at 1.9 hits, one at 2.1 does not.
        for (const float along : {-1.9f, -0.1f, 0.1f, 1.9f}) {
            const Vec3 from = Vec3(10, 1.9f, 0) + glm::cross(direction, engine::kUp) * along;
            EXPECT_NEAR(engine::Physics::CastRay({from, direction}).value().distance, distance,
                        0.01f);
        }
        EXPECT_FALSE(engine::Physics::CastRay({Vec3(10, 2.1f, 0), direction}));
    }
    EXPECT_EQ(Place("NoMesh").ChildCount(), 0);

    auto& walls = world.Get<InnerPlanesAroundCollidersGenerator>("Walls");
    walls.isNeedShowGeneratedMesh = false;
    walls.GenerateAroundColliders();
    EXPECT_FALSE(walls.colliderObjectsInside.back()
                     ->GetComponentInChildren<engine::Renderer>()
                     ->IsEnabled());
    EXPECT_THAT(Place("Crate").LocalScale(), IsAt(1, 1, 1));
    EXPECT_TRUE(world.Get<engine::Renderer>("Crate").IsEnabled());
}

}  // namespace
}  // namespace kit
