/*
 * Checks the ragdoll bones and the navigation controllers in small worlds that each test builds
 * from inline templates. The bone tests switch bodies on and off, rebuild joints that were
 * stripped, and compare the result with the settings in the template. The navigation tests let a
 * walker run for simulated time and then measure where it went. Movement and physics advance only
 * while the world runs, so each check follows the frames it depends on.
 */
#include "combat/Battlefield.h"
#include "combat/bones/RagdollEnabler.h"
#include "combat/bones/RagdollHandler.h"
#include "combat/navigation/NavMeshPathProvider.h"
#include "combat/navigation/NavmeshNavigationController.h"
#include "combat/navigation/WaypointNavigator.h"
#include "engine/scene/Instantiate.h"
#include "engine/time/Time.h"
#include "support/Dummy.h"

namespace combat {
namespace {

using engine::BodyConstraints;
using engine::CharacterJoint;
using engine::Ref;
using engine::RigidBody;
using engine::Vec3;

TEST(BoneRagdollTest, HandlerSetsAndSwitchesBonesByTheirType) {
    test::World world;
    world.Write("Bone", "components: [RigidBody, SphereCollider, CharacterJoint]");
    // Bare lists no rigid body, collider or joint of its own, so every call on the handler below
    // must also cope with such a bone. Head freezes its X position in the template, which gives
    // the last check a value to find restored.
    const auto handler = world.Spawn<RagdollHandler>(R"(
components: [RagdollHandler: {bones: [Head, Foot, Bare]}]
children:
  - name: Head
    template: Bone
    components:
      - RigidBody: {constraints: FreezePositionX}
      - BonePhysics: {reset: true, ragdollType: Head}
      - Bone: {reset: true}
  - name: Foot
    template: Bone
    components: [BonePhysics: {reset: true, ragdollType: LeftFoot}, Bone: {reset: true}]
  - {name: Bare, components: [BonePhysics: {reset: true}, Bone: {reset: true}]})");
    world.RunFrames();
    const RigidBody& head = world.Get<RigidBody>("Head");
    const RigidBody& foot = world.Get<RigidBody>("Foot");

    const auto parameters = engine::MakeAsset<RagdollBodyParameters>();
    // The head's joint is expected to show this limit, so the last entry has to be the one for the
    // head.
    parameters->data.back().swing2.limit = 12.0f;
    handler->SetParameters(parameters);
    EXPECT_EQ(head.Mass(), 3.125f);
    EXPECT_EQ(foot.Mass(), 1.0f);
    EXPECT_EQ(world.Get<CharacterJoint>("Head").Settings().swing2Limit.limit, 12.0f);

    handler->ActivateAny({BoneType::Head});
    EXPECT_TRUE(!head.IsKinematic() && foot.IsKinematic());
    // Only the foot is named, yet the head changes too: its FreezePositionX gives way to
    // FreezeRotation, while the foot turns freely. DeactivateAll must then bring back the
    // constraint from the template.
    handler->ActivateAnyRotate({BoneType::LeftFoot});
    EXPECT_FALSE(foot.IsKinematic());
    EXPECT_EQ(head.Constraints(), BodyConstraints::FreezeRotation);
    EXPECT_EQ(foot.Constraints(), BodyConstraints::None);
    handler->DeactivateAll();
    EXPECT_TRUE(head.IsKinematic());
    EXPECT_EQ(head.Constraints(), BodyConstraints::FreezePositionX);
}

TEST(BoneRagdollTest, EnablerRebuildsTheJointsThatItStrippedOnce) {
    test::World world;
    world.Spawn("position: [0, -0.5, 0]\ncomponents: [BoxCollider: {size: [20, 1, 20]}]");
    world.Write("Dummy", test::DummyTemplate());
    // Read from the template itself, because the spawned copy is expected to have lost its joints
    // by the time it is inspected. These settings are the reference for the rebuilt ones.
    const auto original =
        engine::Assets::Load<engine::Object>("Dummy")->GetComponentsInChildren<CharacterJoint>();
    const auto enabler =
        world.Spawn<RagdollEnabler>("template: Dummy\ncomponents: [RagdollEnabler]");
    const auto bodies = enabler->GetComponentsInChildren<RigidBody>();
    EXPECT_FALSE(enabler->GetComponentInChildren<CharacterJoint>());
    EXPECT_TRUE(bodies.back()->IsKinematic());

    // Activated twice on purpose: the second call must not build another set of joints, which the
    // size comparison below would reveal.
    enabler->ActivateRagdoll(bodies.front());
    enabler->ActivateRagdoll(bodies.front());
    const auto joints = enabler->GetComponentsInChildren<CharacterJoint>();
    ASSERT_EQ(joints.size(), original.size());
    // A throw at speed 8 puts the joints under load for three seconds. Afterwards each part must
    // still be within 0.7 of the body it hangs on, and none may have sunk through the floor, whose
    // top is at height 0.
    bodies.front()->SetVelocity({0.0f, 0.0f, 8.0f});
    world.Run(3.0);
    for (std::size_t index = 0; index < joints.size(); ++index) {
        const engine::JointSettings& settings = joints[index]->Settings();
        EXPECT_EQ(settings.lowTwistLimit, original[index]->Settings().lowTwistLimit);
        const Vec3 position = joints[index]->GetTransform().Position();
        EXPECT_THAT(position, IsNear(settings.connectedBody->Position(), 0.7f));
        EXPECT_LT(std::abs(position.y), 1.0f);
    }
}

TEST(BoneRagdollTest, ACopyOfAStrippedCharacterJoinsItsOwnBodies) {
    test::World world;
    const auto stripped = world.Spawn<RagdollEnabler>(R"(
components: [RigidBody, RagdollEnabler]
children:
  - name: Arm
    components: [RigidBody, SphereCollider, CharacterJoint: {connectedBody: /, breakForce: 70}])");
    // Copied after the joint was stripped, so the copy has to carry the saved settings along. The
    // reference to the root must point to the copy's own body and not to the one of the original.
    const auto copy = engine::Instantiate(stripped);
    copy->ActivateRagdoll(copy->GetComponent<RigidBody>());
    const engine::JointSettings& joint = copy->GetComponentInChildren<CharacterJoint>()->Settings();
    EXPECT_EQ(joint.connectedBody, copy->GetComponent<RigidBody>());
    EXPECT_EQ(joint.breakForce, 70.0f);
}

TEST(NavigationTest, MeshControllerGoesRoundAWallToItsDestinationThroughEveryReplan) {
    test::World world;
    world.Spawn(R"(
components: [NavSurface]
children:
  - {name: Floor, position: [0, -0.5, 0], components: [BoxCollider: {size: [20, 1, 20]}]}
  - {name: Wall, position: [0, 1, 0], components: [BoxCollider: {size: [8, 2, 0.5]}]})");
    // The script starts the movement twice, and the check for one running routine shows that the
    // second start adds no second replanning loop. The destination hangs 3 above the floor, yet
    // the walker is expected to arrive at height 0.
    const auto walker = world.Spawn<NavmeshNavigationController>(R"(
position: [0, 0, -4]
components:
  - TransformHandle
  - ManualMovementController: {_handle: .}
  - MoveToPath: {enabled: false}
  - NavAgent
  - NavMeshPathProvider
  - NavmeshNavigationController:
      {_follower: ., _movementController: ., _agent: ., _recalculatePathTime: 0.5}
  - StartTrigger: {Action: .}
  - SendCallbackEventAction:
      _onFire:
        - {call: NavmeshNavigationController.Init, with: .}
        - {call: NavmeshNavigationController.SetDestination, with: [0, 3, 4]}
        - {call: NavmeshNavigationController.StartMovement}
        - {call: NavmeshNavigationController.StartMovement})");
    world.RunFrames();
    EXPECT_EQ(engine::RunningRoutineCount(), 1);

    float widest = 0.0f;
    EXPECT_TRUE(world.RunUntil(
        [&] {
            // Nothing else in this setup drives the route, so the test advances it by hand. With a
            // new plan every 0.5 seconds, the walk goes through several replans and must not be
            // thrown off by them.
            walker->UpdateRoute(engine::Time::Delta());
            widest = std::max(widest, std::abs(walker->GetTransform().Position().x));
            return !walker->IsActive();
        },
        6.0));
    EXPECT_THAT(walker->GetTransform().Position(), IsNear(Vec3(0.0f, 0.0f, 4.0f), 0.2f));
    // The wall reaches from x = -4 to x = 4, so a path that stays within 4 would have led through
    // it.
    EXPECT_GT(widest, 4.0f);

    walker->StopMovement();
    const Vec3 stopped = walker->GetTransform().Position();
    // A stopped walker still plans from where it stands, but the updates below must not move it at
    // all, which is why the last comparison is exact.
    walker->SetDestination({8.0f, 0.0f, 8.0f});
    const std::span<const Vec3> plan = walker->GetComponent<NavMeshPathProvider>()->FullPath();
    ASSERT_FALSE(plan.empty());
    EXPECT_THAT(plan.front(), IsNear(stopped, 0.2f));
    walker->UpdateRoute(0.1f);
    walker->UpdateRoute(0.1f);
    EXPECT_EQ(walker->GetTransform().Position(), stopped);
}

TEST(NavigationTest, CharacterWalksTheChainFromTheWaypointItStandsOnAndStaysAtTheEnd) {
    test::World world;
    // UpdateRoute is called with 0 on each trigger, so the walk must not depend on that argument.
    // The walker stands at the origin, where A is, and C hangs at height 3.
    const auto walker = world.Spawn<CharacterNavigationController>(R"(
children:
  - {name: A, components: [Waypoint: {nextWayPoint: ../B}]}
  - {name: B, position: [4, 0, 0], components: [Waypoint: {nextWayPoint: ../C}]}
  - {name: C, position: [4, 3, 4], components: [Waypoint]}
  - name: Walker
    components:
      - CharacterNavigationController: {_parameters: {RotationSpeed: 6}}
      - WaypointNavigator: {_currentWaypoint: ../A}
      - UpdateTrigger: {Action: .}
      - SendCallbackEventAction:
          _onFire: [{call: CharacterNavigationController.UpdateRoute, with: 0}])");
    const engine::Transform& transform = walker->GetTransform();
    world.Run(1.0);
    EXPECT_THAT(transform.Position(), IsNear(Vec3(4.0f, 0.0f, 0.0f), 0.5f));
    // Walking the 4 units from B to C leaves time to spare, so this also shows that the walker
    // stays at the end of the chain. It stands below C, at height 0.
    world.Run(3.0);
    EXPECT_THAT(transform.Position(), IsNear(Vec3(4.0f, 0.0f, 4.0f), 0.2f));
    EXPECT_TRUE(walker->IsDestinationReached());
}

}  // namespace
}  // namespace combat
