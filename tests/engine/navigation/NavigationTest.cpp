/*
 * Spawns a walled yard as YAML, plans paths over the surface built from its colliders, and
 * compares the corners with the known geometry. The surface is ready as soon as the level is
 * spawned, but a later change to the level needs a Rebake before paths follow it.
 */
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavSurface.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/Ground.h"
#include "engine/physics/Physics.h"
#include "support/World.h"

namespace {

using namespace engine;
using test::Near;

// A yard of several tiles with a long wall across it, open at the far right, and an island.
constexpr const char* kLevel = R"(
name: Level
components: [NavSurface]
children:
  - {name: Floor, position: [0, -0.5, 0], scale: [60, 1, 20], components: [BoxCollider]}
  - {name: Wall, position: [-5, 1.5, 0], scale: [50, 3, 1], components: [BoxCollider]}
  - {name: Tower, position: [-10, 4, 6], scale: [4, 8, 4], components: [BoxCollider]}
  - {name: Island, position: [0, -0.5, 20], scale: [6, 1, 6], components: [BoxCollider]}
  - {name: Zone, position: [0, 1, -5], scale: 3, components: [BoxCollider: {trigger: true}]}
  - name: Crate
    position: [4, 1, -5]
    scale: 2
    components: [RigidBody: {kinematic: true}, BoxCollider]
)";

TEST(Navigation, PlansAroundStaticSolidsOnlyFromTheMomentALevelIsBuilt) {
    test::World world;
    world.Spawn(kLevel);
    NavPath path;
    // The straight way crosses the trigger Zone and the kinematic Crate. Neither is a static
    // solid, so two corners are enough.
    ASSERT_TRUE(Navigation::PlanPath({-6.0f, 0.0f, -5.0f}, {8.0f, 0.0f, -5.0f}, path));
    EXPECT_THAT(path.corners, testing::SizeIs(2));

    const Vec3 goal{-20.0f, 0.0f, 3.0f};
    ASSERT_TRUE(Navigation::PlanPath({-20.0f, 0.0f, -3.0f}, goal, path));
    EXPECT_TRUE(Near(path.corners.front(), {-20.0f, 0.0f, -3.0f}, 0.01f));
    EXPECT_TRUE(Near(path.corners.back(), goal, 0.01f));
    std::array<CastHit, 1> hit;
    for (std::size_t leg = 1; leg < path.corners.size(); ++leg) {
        const Vec3 way = path.corners[leg] - path.corners[leg - 1];
        // Each leg is swept with a sphere one unit above the ground, clear of the floor but well
        // within the wall's height of 3.
        EXPECT_EQ(
            Physics::CastSphereAll({path.corners[leg - 1] + kUp, way}, 0.3f, hit, glm::length(way)),
            0u);
    }

    Scenes::Find("Wall")->SetActive(false);
    world.Get<NavSurface>("Level").Rebake();
    ASSERT_TRUE(Navigation::PlanPath({-20.0f, 0.0f, -3.0f}, goal, path));
    EXPECT_THAT(path.corners, testing::SizeIs(2));
}

TEST(Navigation, GoesAsNearAsItCanAndFindsNoRoomInsideABlock) {
    test::World world;
    const Ref<Object> level = world.Spawn(kLevel);
    world.RunFrames(2);
    NavPath path;
    ASSERT_TRUE(Navigation::PlanPath({0.0f, 0.0f, 3.0f}, {0.0f, 0.0f, 20.0f}, path));
    // The floor ends at z = 10 and the island begins at 17, so planning succeeds with a path that
    // stops short of the gap.
    EXPECT_TRUE(Near(path.corners.back(), {0.0f, 0.0f, 9.3f}, 0.4f));

    // The tower reaches 2 units from this point to every side, so there is nothing to stand on
    // within the search distance.
    EXPECT_FALSE(Navigation::NearestPoint({-10.0f, 0.0f, 6.0f}, 2.0f));
    EXPECT_TRUE(Near(Navigation::NearestPoint({0.0f, 0.0f, 900.0f}).value(), {0, 0, 22.3f}, 0.4f));

    const auto agent = world.Spawn<NavAgent>("{position: [0, 0, 40], components: [NavAgent]}");
    EXPECT_FALSE(agent->IsOnMesh());
    EXPECT_FALSE(agent->PlanPath(kZero, path));
    // The path still held the corners of the plan above, so a failed plan has to empty it.
    EXPECT_THAT(path.corners, testing::IsEmpty());
    agent->SetNextPosition({0.0f, 0.0f, 3.0f});
    EXPECT_TRUE(agent->PlanPath(kZero, path));

    DestroyNow(level);
    EXPECT_FALSE(agent->IsOnMesh());
}

}  // namespace
