/*
 * Builds small scenes from YAML, advances the simulation, and compares positions, contacts and
 * query results with values worked out by hand. Step drives the physics alone, while world.Run and
 * world.RunFrames go through whole frames, which matters where the shown transform or input is
 * tested. ContactProbe collects contact, trigger and press callbacks as text, and its Take empties
 * the list, so consecutive checks see just what is new.
 */
#include "engine/device/Screen.h"
#include "engine/input/InputQueue.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/ContactListener.h"
#include "engine/physics/Ground.h"
#include "engine/physics/Physics.h"
#include "engine/render/Mesh.h"
#include "engine/time/Time.h"
#include "support/Allocations.h"
#include "support/World.h"

namespace {

using namespace engine;
using test::Near;
using testing::ElementsAre;
using testing::IsEmpty;

/// Notes the contacts that begin and end.
class ContactProbe : public Component, public IContactListener, public IPressListener {
public:
    std::vector<std::string> Take() { return std::exchange(_heard, {}); }

    int stays = 0;
    // Copied from the latest collision that began, so that a test can read them after the callback
    // has returned.
    std::vector<ContactPoint> points;
    // Called whether or not a test has set it, so an empty Action must do nothing when called.
    Action onEnter;

private:
    void OnCollisionEnter(const Collision& collision) override {
        points.assign(collision.contacts.begin(), collision.contacts.end());
        // The collider names the part that was touched and the object names the body it belongs
        // to, as in "hit Foot of Doll".
        _heard.push_back("hit " + collision.collider.Name() + " of " + collision.object.Name());
        // Comes last because the action may destroy the object that carries this probe.
        onEnter();
    }
    void OnCollisionStay(const Collision&) override { ++stays; }
    void OnCollisionExit(const Collision& collision) override {
        _heard.push_back("left " + collision.collider.Name());
    }
    void OnTriggerEnter(Collider& other) override {
        _heard.push_back("enter " + other.Name());
        onEnter();
    }
    void OnTriggerStay(Collider&) override { ++stays; }
    void OnTriggerExit(Collider& other) override { _heard.push_back("exit " + other.Name()); }
    void OnPressed() override { _heard.emplace_back("pressed"); }

    std::vector<std::string> _heard;
};

class PhysicsTest : public testing::Test {
protected:
    // Fifty steps make one second. No frame is run, so input and frame updates play no part.
    static void Step(int count) {
        while (count-- > 0) {
            Physics::Step(0.02f);
        }
    }

    Ref<RigidBody> SpawnBody(std::string_view yaml) { return world.Spawn<RigidBody>(yaml); }

    test::World world{[](Registry& registry) { registry.Add<ContactProbe>(); }};
};

TEST_F(PhysicsTest, ForcesActOnceByTheirMode) {
    // With mass 2 and a push of 10, one step of 0.02 s gives 10 * 0.02 / 2 = 0.1 for a force and
    // 0.2 for an acceleration, and an impulse gives 10 / 2 = 5. Three steps follow, so a push that
    // lasted longer than one step would show.
    const std::pair<ForceMode, float> cases[] = {{ForceMode::Force, 0.1f},
                                                 {ForceMode::Acceleration, 0.2f},
                                                 {ForceMode::Impulse, 5.0f},
                                                 {ForceMode::VelocityChange, 10.0f}};
    const char* floating = "components: [RigidBody: {mass: 2, useGravity: false}]";
    for (const auto& [mode, speed] : cases) {
        const Ref<RigidBody> body = SpawnBody(floating);
        body->AddForce(kRight * 10.0f, mode);
        Step(3);
        EXPECT_TRUE(Near(body->Velocity(), kRight * speed)) << EnumName(mode);
    }

    const Ref<RigidBody> body = SpawnBody(floating);
    // The centre is 1 away with a radius of 4, which leaves 3/4 of 8, an impulse of 6, and so a
    // speed of 3 for mass 2. The second blast is 5 away and adds nothing.
    body->AddExplosionForce(8.0f, kBack, 4.0f, ForceMode::Impulse);
    body->AddExplosionForce(8.0f, kDown * 5.0f, 4.0f, ForceMode::Impulse);
    Step(1);
    EXPECT_TRUE(Near(body->Velocity(), kForward * 3.0f));

    body->SetDrag(1.0f);
    Step(50);
    // One second of drag 1 divides the speed by e, to about 1.104. Taking off 2 percent per step
    // would give 3 * 0.98^50, about 1.093, and miss the tolerance.
    EXPECT_NEAR(body->Velocity().z, 3.0f / std::numbers::e, 0.01f);
}

TEST_F(PhysicsTest, FlagsCanBeFlippedInMidFlight) {
    world.Spawn(test::kFloor);
    const auto body = SpawnBody("{position: [0, 3, 0], components: [RigidBody, SphereCollider]}");
    const auto collider = body->GetComponent<Collider>();
    Step(10);
    const Vec3 caught = body->Position();
    body->SetKinematic(true);
    // A kinematic body does not travel by its velocity, so the position must stay exactly the
    // same.
    body->SetVelocity(kUp);
    Step(10);
    EXPECT_EQ(body->Position(), caught);

    body->SetKinematic(false);
    body->SetConstraints(BodyConstraints::FreezePositionY);
    // The frozen axis swallows both the upward speed and gravity, leaving one unit along x after a
    // second.
    body->SetVelocity({1.0f, 1.0f, 0.0f});
    Step(50);
    EXPECT_TRUE(Near(body->Position(), caught + kRight));

    body->SetConstraints(BodyConstraints::None);
    body->SetVelocity(kZero);
    Step(250);
    EXPECT_TRUE(Near(body->Position(), {1.0f, 0.5f, 0.0f}, 0.02f));
    EXPECT_TRUE(body->IsSleeping());

    // The body is asleep on the floor, so the change to a trigger has to wake it before it can
    // fall through.
    collider->SetTrigger(true);
    Step(50);
    EXPECT_LT(body->Position().y, -3.0f);
}

TEST_F(PhysicsTest, LayersAndMaterialsDecideWhatAFallEndsIn) {
    world.Spawn(test::kFloor);
    world.Spawn("{name: Block, layer: Enemy, position: [0, 1, 0], components: [BoxCollider]}");
    const auto limb =
        SpawnBody("{layer: Ragdoll, position: [0, 3, 0], components: [RigidBody, BoxCollider]}");
    // The ball falls 2 units before it touches. A bounciness of 0.8 returns 0.64 of that, so its
    // centre rises to about 1.78, and step 55 catches it near the top.
    const auto ball = SpawnBody(R"(
position: [5, 2.5, 0]
components: [RigidBody, SphereCollider: {material: {bounciness: 0.8}}]
)");
    Step(55);
    EXPECT_NEAR(ball->Position().y, 1.75f, 0.2f);
    // The limb has passed through Block, which lies in its way, and rests on the floor: Ragdoll
    // and Enemy do not collide, Ragdoll and Floor do.
    EXPECT_NEAR(limb->Position().y, 0.5f, 0.05f);

    // What sleeps on a floor wakes when that goes.
    Step(200);
    ASSERT_TRUE(limb->IsSleeping());
    Scenes::Find("Floor")->SetActive(false);
    Step(50);
    EXPECT_LT(limb->Position().y, -3.0f);
}

TEST_F(PhysicsTest, AMovedBodyCarriesKinematicChildrenAndAWrittenTransformCarriesAll) {
    const auto top = SpawnBody(R"(
components: [RigidBody: {kinematic: true}]
children:
  - {name: Bone, position: [0, 1, 0], components: [RigidBody: {kinematic: true}]}
  - {name: Loose, position: [0, 2, 0], components: [RigidBody: {useGravity: false}]}
)");
    const RigidBody& bone = world.Get<RigidBody>("Bone");
    const RigidBody& loose = world.Get<RigidBody>("Loose");
    top->MovePosition(kRight);
    // MovePosition takes effect in the next step, whereas SetPosition below shows in the transform
    // at once.
    EXPECT_EQ(top->Position(), kZero);
    world.Run(0.1);
    top->SetPosition(kRight * 2.0f);
    EXPECT_TRUE(Near(top->GetTransform().Position(), kRight * 2.0f));
    EXPECT_TRUE(Near(bone.Position(), {2.0f, 1.0f, 0.0f}));
    // Loose is not kinematic, so moving its parent's body leaves it behind. Writing the parent's
    // transform, as done next, takes it along.
    EXPECT_TRUE(Near(loose.Position(), {0.0f, 2.0f, 0.0f}));

    top->GetTransform().Translate(kForward);
    world.Run(0.1);
    EXPECT_TRUE(Near(bone.Position(), {2.0f, 1.0f, 1.0f}));
    EXPECT_TRUE(Near(loose.Position(), {0.0f, 2.0f, 1.0f}));
}

TEST_F(PhysicsTest, AMovingPlatformCarriesItsLoad) {
    const auto platform =
        SpawnBody("{scale: [4, 1, 4], components: [RigidBody: {kinematic: true}, BoxCollider]}");
    const auto load = SpawnBody("{position: [0, 1, 0], components: [RigidBody, BoxCollider]}");
    Step(200);
    for (int step = 0; step < 100; ++step) {
        // The target builds on the position after the last step. A hundred moves of 0.02 add up to
        // 2, and the load may lag by the tolerance.
        platform->MovePosition(platform->Position() + kRight * 0.02f);
        Step(1);
    }
    EXPECT_TRUE(Near(load->Position(), {2.0f, 1.0f, 0.0f}, 0.15f));
}

TEST_F(PhysicsTest, FiftyStepsLookEvenAtSixtyFramesAndAStepOfZeroStopsAll) {
    const auto body = SpawnBody("components: [RigidBody: {useGravity: false}]");
    Transform& shown = body->GetTransform();
    body->SetVelocity(kRight * 6.0f);
    world.RunFrames(3);
    for (int frame = 0; frame < 12; ++frame) {
        const float before = shown.Position().x;
        // Turning the transform must not put the body back to where it is shown.
        shown.Rotate(Euler(0.0f, 5.0f, 0.0f));
        world.RunFrames();
        // A step moves the body by 0.12 and a frame lasts 1/60 s, so an even 0.1 per frame needs
        // the shown position to be interpolated between steps.
        EXPECT_NEAR(shown.Position().x - before, 0.1f, 0.001f);
    }

    shown.SetPosition(kUp);
    Time::SetFixedStep(0.0f);
    world.RunFrames(5);
    Physics::Step(0.0f);
    EXPECT_EQ(shown.Position(), kUp);

    Time::SetFixedStep(0.02f);
    Physics::SetStepsAutomatically(false);
    world.RunFrames(5);
    Step(1);
    // The frames with automatic steps off moved nothing, and the single step adds 6 * 0.02 = 0.12
    // to the place written before the pause. The velocity has outlived both.
    EXPECT_TRUE(Near(shown.Position(), {0.12f, 1.0f, 0.0f}));
}

TEST_F(PhysicsTest, CollisionsNameThePartAndReachItsBodyEvenWhenDisabled) {
    const Ref<ContactProbe> floor = world.Spawn(test::kFloor)->AddComponent<ContactProbe>();
    const auto body = SpawnBody(R"(
name: Doll
position: [0, 1, 0]
components: [RigidBody: {constraints: FreezeRotation}, ContactProbe: {enabled: false}]
children:
  - {name: Top, position: [0, 2, 0], components: [BoxCollider, ContactProbe]}
  - {name: Foot, components: [SphereCollider]}
)");
    ContactProbe& doll = world.Get<ContactProbe>("Doll");
    Step(60);
    EXPECT_THAT(doll.Take(), ElementsAre("hit Floor of Floor"));
    EXPECT_THAT(floor->Take(), ElementsAre("hit Foot of Doll"));
    // Contacts go to the object with the body and not to its children, so the probe on Top hears
    // nothing.
    EXPECT_THAT(world.Get<ContactProbe>("Top").Take(), IsEmpty());
    EXPECT_GT(doll.stays, 30);
    ASSERT_THAT(doll.points, testing::SizeIs(1));
    EXPECT_TRUE(Near(doll.points[0].point, kZero, 0.07f));
    // The normal points towards the listener: up for the doll, down for the floor.
    EXPECT_TRUE(Near(doll.points[0].normal, kUp, 0.01f));
    EXPECT_TRUE(Near(floor->points.at(0).normal, kDown, 0.01f));

    body->SetVelocity(kUp * 5.0f);
    Step(5);
    EXPECT_THAT(doll.Take(), ElementsAre("left Floor"));
}

TEST_F(PhysicsTest, ASmallFastTriggerMeetsACapsuleAndAThinWallOnce) {
    world.Spawn(R"(
children:
  - {name: Wall, position: [0, 0, 2.5], scale: [4, 4, 0.02], components: [BoxCollider]}
  - name: Enemy
    position: [0.2, 0, 5.5]
    components: [RigidBody: {kinematic: true}, CapsuleCollider: {radius: 0.2}, ContactProbe]
  - {name: Aside, position: [0.4, 0, 7.5], components: [CapsuleCollider: {radius: 0.2}]}
  - {name: Zone, position: [0, 0, 11], scale: 3, components: [BoxCollider: {trigger: true}]}
)");
    const auto spell = SpawnBody(R"(
name: Spell
components:
  - RigidBody: {kinematic: true}
  - SphereCollider: {radius: 0.05, trigger: true}
  - ContactProbe
)");
    // The spell moves one unit per step and is 0.1 wide, so it stops at z = 2 and 3 without
    // touching the wall at 2.5; the contact is found along the way. Enemy is 0.2 off the line,
    // within the joint radius of 0.25, and Aside at 0.4 is not.
    for (int step = 0; step < 14; ++step) {
        spell->MovePosition(spell->Position() + kForward);
        Step(1);
    }
    ContactProbe& probe = *spell->GetComponent<ContactProbe>();
    EXPECT_THAT(probe.Take(), ElementsAre("enter Wall", "exit Wall", "enter Enemy", "exit Enemy",
                                          "enter Zone", "exit Zone"));
    // Zone spans z from 9.5 to 12.5. The spell enters on its way to 10, stays at 11 and 12, and
    // leaves on its way to 13.
    EXPECT_EQ(probe.stays, 2);
    EXPECT_THAT(world.Get<ContactProbe>("Enemy").Take(), ElementsAre("enter Spell", "exit Spell"));

    // A jump passes through nothing, and switching off ends a contact without a word.
    spell->SetPosition(kForward * 2.5f);
    Step(1);
    spell->GetObject().SetActive(false);
    spell->GetObject().SetActive(true);
    Step(1);
    EXPECT_THAT(probe.Take(), ElementsAre("enter Wall", "enter Wall"));
}

TEST_F(PhysicsTest, AContactCallbackMayDestroyEitherSideButNotStep) {
    for (const char* victim : {"Ball", "Floor"}) {
        const Ref<Object> floor = world.Spawn(test::kFloor);
        floor->AddComponent<ContactProbe>();
        // The ball has two probes, so when the first destroys its object, the second must not be
        // called on a dead component.
        const auto ball = world.Spawn<ContactProbe>(
            "{name: Ball, components: [RigidBody, SphereCollider, ContactProbe, ContactProbe]}");
        ball->onEnter = [victim] {
            DestroyNow(Scenes::Find(victim));
            Physics::Step(0.02f);
        };
        world.Run(0.2);
        EXPECT_FALSE(Scenes::Find(victim));
        EXPECT_THAT(world.TakeLog(LogLevel::Error), ElementsAre(testing::HasSubstr("stepped")));
        // One of the two is gone already, so destroying through an empty reference has to be
        // harmless.
        DestroyNow(floor);
        DestroyNow(Scenes::Find("Ball"));
        EXPECT_EQ(Physics::BodyCount(), 0);
    }
}

TEST_F(PhysicsTest, QueriesSeeScaledShapesWhereTheyAreNowAndAllocateNothing) {
    world.Spawn(test::kFloor);
    const Ref<Object> things = world.Spawn(R"(
position: [50, 50, 50]
children:
  - {name: Far, position: [0, 2, 20], scale: 2, components: [SphereCollider]}
  - {name: Zone, layer: Zone, position: [0, 2, 5], components: [BoxCollider: {trigger: true}]}
  - name: Carrier
    components: [RigidBody: {kinematic: true}]
    children:
      - {name: Log, position: [0, 2, 10], components: [CapsuleCollider: {axis: Z, height: 4}]}
  - {name: Cut, position: [0, 2, 2], scale: 0, components: [BoxCollider]}
)");
    const Ray ahead{{0.0f, 2.0f, 0.0f}, kForward};
    EXPECT_FALSE(Physics::CastRay(ahead));
    // No step follows this move, yet the queries below must find the colliders in their new
    // places.
    things->GetTransform().SetPosition(kZero);

    std::array<CastHit, 8> hits;
    std::array<Ref<Collider>, 8> found;
    const QueryFilter solids{.triggers = Triggers::Ignore};
    const std::uint64_t allocations = test::AllocationCount();
    // Zone ends at z = 5.5, which is 1.0 from the centre, and Log begins at 8, which is 1.5 away.
    // Both lie within 1.6.
    const std::size_t inSphere = Physics::OverlapSphere({0.0f, 2.0f, 6.5f}, 1.6f, found);
    const std::size_t onRay = Physics::CastRayAll(ahead, hits);
    EXPECT_EQ(test::AllocationCount(), allocations);

    EXPECT_EQ(inSphere, 2u);
    ASSERT_EQ(onRay, 3u);
    // The hits come sorted by distance. Cut stands nearest at z = 2, but its scale of 0 leaves
    // nothing to hit.
    EXPECT_TRUE(Near({hits[0].distance, hits[1].distance, hits[2].distance}, {4.5f, 8.0f, 19.0f}));
    EXPECT_EQ(hits[1].collider->Name(), "Log");
    EXPECT_EQ(hits[1].transform->Name(), "Carrier");
    EXPECT_EQ(Physics::CastRay(ahead, kUnlimited, solids).value().collider->Name(), "Log");
    EXPECT_FALSE(Physics::CastRay(ahead, kUnlimited, {LayerMask{1u << LayerNamed("Floor")}}));
    EXPECT_FALSE(Physics::CastRay(ahead, 4.4f));
    EXPECT_FALSE(Physics::CastRay({ahead.origin, kZero}));
    // The ray starts inside Zone, and a shape that contains the origin is not reported.
    EXPECT_EQ(Physics::CastRay({{0.0f, 2.0f, 5.0f}, kForward}).value().collider->Name(), "Log");

    const CastHit ground = Physics::CastLine({30.0f, 1.0f, 0.0f}, {36.0f, -1.0f, 0.0f}).value();
    EXPECT_TRUE(Near(ground.point, {33.0f, 0.0f, 0.0f}));
    EXPECT_TRUE(Near(ground.normal, kUp));

    // The sphere already overlaps Far at the start, which counts as a hit at distance 0. The floor
    // follows after 1 unit.
    ASSERT_EQ(Physics::CastSphereAll({{0.0f, 2.0f, 18.5f}, kDown}, 1.0f, hits), 2u);
    EXPECT_EQ(hits[0].distance, 0.0f);
    EXPECT_NEAR(hits[1].distance, 1.0f, 0.002f);
    // The box sinks 0.6 per unit of travel and its underside starts at 4.5, so it lands after 4.5
    // / 0.6 = 7.5.
    ASSERT_EQ(Physics::CastBoxAll({{9.0f, 5.0f, 0.0f}, Normalized(Vec3(0, -3, 4))}, kOne * 0.5f,
                                  hits, 900.0f),
              1u);
    EXPECT_NEAR(hits[0].distance, 7.5f, 0.01f);

    // These reach the sphere's bounds; only the last reaches the sphere.
    EXPECT_EQ(Physics::OverlapBox({1.3f, 3.3f, 20.0f}, kOne * 0.5f, found), 0u);
    EXPECT_FALSE(Physics::AnyInSphere({0.9f, 2.9f, 20.0f}, 0.2f));
    EXPECT_TRUE(Physics::AnyInSphere({0.9f, 2.9f, 20.0f}, 0.3f));

    Collider& log = world.Get<Collider>("Log");
    // A disabled collider drops out of the queries but still answers questions about its own
    // shape.
    log.SetEnabled(false);
    EXPECT_TRUE(Near(log.ClosestPoint({3.0f, 2.0f, 11.0f}), {0.5f, 2.0f, 11.0f}));
    EXPECT_EQ(log.ClosestPoint({0.1f, 2.0f, 11.0f}), Vec3(0.1f, 2.0f, 11.0f));
    EXPECT_TRUE(Near(log.WorldBounds().Size(), {1.0f, 1.0f, 4.0f}));
    EXPECT_EQ(Physics::CastRayAll(ahead, hits), 2u);
}

TEST_F(PhysicsTest, AMeshColliderBearsAHullAndFollowsItsMeshWhenThatIsSetAgain) {
    const auto ground = world.Spawn<MeshCollider>("{scale: 2, components: [MeshCollider]}");
    const Ray down{{7.0f, 5.0f, 2.0f}, kDown};
    EXPECT_FALSE(Physics::CastRay(down));
    // The vertices are changed further down, so the test works on a clone instead of the mesh that
    // Mesh::Of hands out.
    const Ref<Mesh> plane = Mesh::Of(Primitive::Plane)->Clone();
    ground->SetMesh(plane);
    EXPECT_NEAR(Physics::CastRay(down).value().distance, 5.0f, 0.002f);
    EXPECT_TRUE(Near(ground->ClosestPoint({12.0f, -1.0f, 3.0f}), {10.0f, 0.0f, 3.0f}));

    const auto crate = SpawnBody("{position: [1, 1, 2], components: [RigidBody, MeshCollider]}");
    crate->GetComponent<MeshCollider>()->SetMesh(Mesh::Of(Primitive::Cube));
    Step(200);
    EXPECT_TRUE(Near(crate->Position(), {1.0f, 0.5f, 2.0f}, 0.2f));

    std::vector<Vec3> dented(plane->Vertices().begin(), plane->Vertices().end());
    for (Vec3& vertex : dented) {
        // The object's scale of 2 turns this into a surface at -0.5, so the crate's centre sinks
        // from 0.5 to 0.
        vertex.y = -0.25f;
    }
    plane->SetVertices(dented);
    // Setting the same mesh again makes the collider take in the new vertices, so it may not be
    // skipped as no change.
    ground->SetMesh(plane);
    Step(100);
    EXPECT_NEAR(crate->Position().y, 0.0f, 0.03f);
}

TEST_F(PhysicsTest, APressReachesTheNearestColliderUnderThePointerOnce) {
    world.Spawn("components: [Camera]");
    const auto far =
        world.Spawn<ContactProbe>("{position: [0, 0, 9], components: [BoxCollider, ContactProbe]}");
    const auto near =
        world.Spawn<ContactProbe>("{position: [0, 0, 5], components: [BoxCollider, ContactProbe]}");
    // The tap at a tenth of the screen misses both boxes, and the one in the middle has them in
    // line, so just the nearer may hear it.
    for (const float share : {0.1f, 0.5f}) {
        InputQueue::Tap(Vec2(Screen::Size()) * share);
        world.RunFrames(4);
    }
    EXPECT_THAT(near->Take(), ElementsAre("pressed"));
    EXPECT_THAT(far->Take(), IsEmpty());
}

TEST_F(PhysicsTest, ACharacterControllerStandsSlidesAlongWallsAndSetsOffTriggers) {
    world.Spawn(test::kFloor);
    world.Spawn("{position: [2.5, 0, 0], scale: [1, 9, 50], components: [BoxCollider]}");
    const auto zone = world.Spawn<ContactProbe>(
        "{position: [1.5, 1, 5], components: [BoxCollider: {trigger: true}, ContactProbe]}");
    const auto walker = world.Spawn<CharacterController>(
        "{name: Walker, position: [0, 2, 0], components: [CharacterController]}");
    // The walker's underside is 1 below its centre, so it hangs at 0.5 above the floor after this
    // move.
    walker->Move(kDown * 0.5f);
    EXPECT_FALSE(walker->IsGrounded());
    for (int step = 0; step < 50; ++step) {
        walker->Move({0.1f, -0.2f, 0.1f});
        Step(1);
    }
    EXPECT_TRUE(walker->IsGrounded());
    // The moves add up to 5 along both x and z. The wall's face at x = 2 stops the walker's radius
    // of 0.5 at 1.5, while z goes on unhindered to the zone.
    EXPECT_TRUE(Near(walker->GetTransform().Position(), {1.5f, 1.0f, 5.0f}, 0.02f));
    EXPECT_THAT(zone->Take(), ElementsAre("enter Walker"));
}

}  // namespace
