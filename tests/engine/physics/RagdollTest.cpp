/*
 * Drops, piles, hangs, resets and flings jointed dummies, and turns and overloads single joints,
 * to check how character joints hold up in the physics. The ragdoll tests share Yard, which owns
 * the world and gathers the bodies and joints of the dummies added to it. They then let time pass,
 * through whole frames or through single physics steps, and measure how far the joints have come
 * apart and where the bodies lie. The joint tests at the end spawn their bodies straight into a
 * world of their own.
 */
#include <bit>

#include "engine/data/Assets.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/Ground.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Instantiate.h"
#include "engine/time/Time.h"
#include "support/Allocations.h"
#include "support/Dummy.h"
#include "support/World.h"

namespace {

using namespace engine;
using test::Near;

/// A floor, and dummies over it.
struct Yard {
    // The template goes in as an asset first, because AddDummy loads it by this path.
    Yard() {
        world.Spawn(test::kFloor);
        world.Write("Templates/Dummy", test::DummyTemplate());
    }

    // Bodies and joints are appended, so with several dummies the lists hold them in order of
    // adding, and bodies[0] belongs to the first one. A component added to the dummy after this
    // call is in neither list.
    Ref<Object> AddDummy(Vec3 position, Quat rotation = kNoRotation) {
        const Ref<Object> dummy =
            Instantiate(Assets::Load<Object>("Templates/Dummy"), position, rotation);
        std::ranges::copy(dummy->GetComponentsInChildren<RigidBody>(), std::back_inserter(bodies));
        std::ranges::copy(dummy->GetComponentsInChildren<CharacterJoint>(),
                          std::back_inserter(joints));
        return dummy;
    }

    // Compares where each joint's object is with where its connected body says it should be: the
    // connected anchor, carried into the world by that body's transform. The joint's own anchor is
    // not counted, so the result fits joints that turn about their object's origin. It is zero
    // without joints. Each ref is used unchecked, so dead ones have to be erased before the call.
    float WidestGap() const {
        float widest = 0.0f;
        for (const Ref<CharacterJoint>& joint : joints) {
            const JointSettings& settings = joint->Settings();
            const Transform& parent = settings.connectedBody->GetTransform();
            widest = std::max(widest, glm::distance(joint->GetTransform().Position(),
                                                    parent.PointToWorld(settings.connectedAnchor)));
        }
        return widest;
    }

    bool IsAsleep() const { return std::ranges::all_of(bodies, &RigidBody::IsSleeping); }

    // Declared first, so it is destroyed last, after the refs below have gone.
    test::World world;
    std::vector<Ref<RigidBody>> bodies;
    std::vector<Ref<CharacterJoint>> joints;
};

// Runs one whole fall in a yard of its own and folds the bits of the final positions into a
// number. The order of the bodies counts too, so the result is the same only if the run repeats
// exactly.
std::uint64_t HashOfFallInSlowMotion() {
    Yard yard;
    yard.AddDummy({0.0f, 2.0f, 0.0f}, Euler(30.0f, 20.0f, 50.0f));
    EXPECT_EQ(Physics::BodyCount(), 11);
    yard.bodies[1]->AddForce({20.0f, 30.0f, 10.0f}, ForceMode::Impulse);

    float widestGap = 0.0f;
    for (int frame = 0; frame < 1200; ++frame) {
        // Down in a slope and up in a jump, then the other way round.
        const float ramp = static_cast<float>(frame % 25) / 24.0f;
        // Frames 0 to 24 climb from 0.1 to 1.0, and frame 25 drops back to 0.1 for a second climb.
        // Frames 50 to 74 sink from 1.0 to 0.1, and frame 75 leaps back to 1.0.
        const float scale = Lerp(0.1f, 1.0f, frame % 100 < 50 ? ramp : 1.0f - ramp);
        Time::SetScale(scale);
        // The step shrinks along with the time scale, between 0.002 and 0.02, so a frame needs
        // about as many steps in slow motion as at full speed. What changes from frame to frame is
        // the length of the steps.
        Time::SetFixedStep(0.02f * scale);
        yard.world.RunFrames();
        widestGap = std::max(widestGap, yard.WidestGap());
    }
    // Joints may give a little more during the fall than they may once the dummy lies still.
    EXPECT_LT(widestGap, 0.04f);
    EXPECT_LT(yard.WidestGap(), 0.01f);
    EXPECT_TRUE(yard.IsAsleep());

    std::uint64_t hash = 0;
    for (const Ref<RigidBody>& body : yard.bodies) {
        const Vec3 at = body->Position();
        EXPECT_THAT(at.y, testing::AllOf(testing::Gt(-0.03f), testing::Lt(0.5f))) << body->Name();
        // The bits are hashed and not the rounded values, so a difference in the last place of one
        // coordinate shows.
        for (const float coordinate : {at.x, at.y, at.z}) {
            hash = (hash ^ std::bit_cast<std::uint32_t>(coordinate)) * 1099511628211u;
        }
    }
    return hash;
}

TEST(Ragdoll, FallsSettlesAndStaysJoinedUnderAChangingStepTheSameWayTwice) {
    EXPECT_EQ(HashOfFallInSlowMotion(), HashOfFallInSlowMotion());
}

TEST(Ragdoll, APileComesToRestAndItsStepsAllocateNothing) {
    Yard yard;
    // Six dummies lie one above the other, from 0.5 up to 3.5, each turned 50 degrees further than
    // the one below, so that they land crosswise.
    for (float level = 0.0f; level < 6.0f; ++level) {
        yard.AddDummy({0.0f, 0.5f + level * 0.6f, 0.0f}, Euler(90.0f, level * 50.0f, 0.0f));
    }
    // The first steps may still allocate, so the count is taken after them. The two seconds that
    // follow contain the landing, where contacts come and go.
    yard.world.Run(0.1);
    const std::uint64_t allocations = test::AllocationCount();
    yard.world.Run(2.0);
    EXPECT_EQ(test::AllocationCount(), allocations);

    EXPECT_TRUE(yard.world.RunUntil([&] { return yard.IsAsleep(); }, 8.0));
    EXPECT_LT(yard.WidestGap(), 0.02f);
}

TEST(Ragdoll, HangsFromALiftedLimbAndBearsLimbsThatShrinkOrGo) {
    Yard yard;
    yard.AddDummy(kZero);
    RigidBody& head = yard.world.Get<RigidBody>("Head");
    head.SetKinematic(true);
    // The head rises by 0.15 a step, from 1.70 to 4.55, while the rest of the dummy hangs from it.
    // Stepping the physics directly gives exactly one step for each move.
    for (int step = 1; step <= 20; ++step) {
        head.MovePosition({0.0f, 1.55f + 0.15f * static_cast<float>(step), 0.0f});
        Physics::Step(0.02f);
    }
    // The head is a child of the chest that swings under it, and must not be carried along.
    yard.bodies[0]->SetVelocity({3.0f, 0.0f, 0.0f});
    yard.world.Run(1.0);
    EXPECT_TRUE(Near(head.Position(), {0.0f, 4.55f, 0.0f}));
    EXPECT_LT(yard.WidestGap(), 0.02f);

    Transform& arm = yard.world.Get<Transform>("LeftArm");
    // A scale of zero cannot be divided out again, so the child's local position could not be
    // recovered from its world position. It is noted here and must come through the simulation
    // unchanged, to the bit.
    arm.SetLocalScale(kZero);
    const Vec3 elbow = arm.Child(0).LocalPosition();
    // The joints on the thigh go with it and leave dead refs in the yard's list. They stay there
    // until they are erased below, before the gap is measured again.
    Destroy(Scenes::Find("RightThigh"));
    head.SetKinematic(false);
    yard.world.Run(3.0);
    EXPECT_EQ(arm.Child(0).LocalPosition(), elbow);
    EXPECT_THAT(head.Position().y, testing::AllOf(testing::Gt(0.0f), testing::Lt(0.6f)));

    // The arm needs its size back before the gap is measured, since anchors are carried into the
    // world through the scale of the transforms.
    arm.SetLocalScale(kOne);
    std::erase_if(yard.joints, [](const auto& joint) { return !joint; });
    yard.world.Run(2.0);
    EXPECT_LT(yard.WidestGap(), 0.02f);
}

TEST(Ragdoll, ResetInTheMiddleOfALiftItKeepsItsStartPose) {
    Yard yard;
    // The root gets its body only after AddDummy has gathered the others, so the list holds limbs
    // alone and the start pose below leaves the root out.
    const auto root = yard.AddDummy(kZero)->AddComponent<RigidBody>();
    RigidBody& head = yard.world.Get<RigidBody>("Head");
    std::vector<Vec3> start;
    for (const Ref<RigidBody>& limb : yard.bodies) {
        start.push_back(limb->GetTransform().LocalPosition());
    }
    root->SetKinematic(true);
    head.SetKinematic(true);
    for (int frame = 0; frame < 9; ++frame) {
        // The head is sent up faster than the root, so the limbs between them are being stretched
        // when the reset comes.
        root->MovePosition(root->Position() + kUp * 0.1f);
        head.MovePosition(head.Position() + kUp * 0.15f);
        yard.world.RunFrames();
    }

    for (std::size_t index = 0; const Ref<RigidBody>& limb : yard.bodies) {
        // The limbs turn kinematic before they are posed, so that the joints cannot pull them away
        // again. Local positions are written and compared, because the root is then let go and may
        // move, and the limbs have to move with it.
        limb->SetKinematic(true);
        limb->GetTransform().SetLocalPosition(start[index++]);
        limb->GetTransform().SetLocalRotation(kNoRotation);
    }
    root->SetKinematic(false);
    yard.world.Run(0.5);
    for (std::size_t index = 0; const Ref<RigidBody>& limb : yard.bodies) {
        EXPECT_TRUE(Near(limb->GetTransform().LocalPosition(), start[index++])) << limb->Name();
    }
}

TEST(Ragdoll, FlungAtAWallItStaysInOnePieceAndOnItsSide) {
    for (const float speed : {10.0f, 20.0f}) {
        Yard yard;
        // The wall is 0.3 thick about z = 2, so its near face is at 1.85, the bound used below. At
        // speed 20 a limb flies at about 19 along z, which is 0.38 in a step of 0.02 and more than
        // the wall's thickness. Without care it could be on the far side after one step.
        yard.world.Spawn("{position: [0, 0, 2], scale: [40, 40, 0.3], components: [BoxCollider]}");
        yard.AddDummy(kZero);
        for (const Ref<RigidBody>& limb : yard.bodies) {
            limb->SetVelocity(Normalized(Vec3(0.0f, 1.0f, 3.0f)) * speed);
        }
        yard.world.Run(4.0);
        EXPECT_LT(yard.WidestGap(), 0.01f) << speed;
        for (const Ref<RigidBody>& limb : yard.bodies) {
            EXPECT_LT(limb->Position().z, 1.85f) << limb->Name() << " at " << speed;
        }
    }
}

TEST(CharacterJoint, StopsAtItsLimitsWhichTurnAsAngleAxisDoes) {
    // The twist axis is forward, so turning about forward ends at the high twist limit of 100 and
    // turning about back at the low one of 10. Up is held by the first swing limit, right and left
    // by the second.
    const std::pair<Vec3, float> cases[] = {
        {kForward, 100.0f}, {kBack, 10.0f}, {kUp, 50.0f}, {kRight, 25.0f}, {kLeft, 25.0f}};
    for (const auto& [spin, limit] : cases) {
        test::World world;
        const Ref<RigidBody> body = world.Spawn<RigidBody>(R"(
components:
  - RigidBody: {useGravity: false}
  - SphereCollider
  - CharacterJoint:
      axis: [0, 0, 1]
      lowTwistLimit: -10
      highTwistLimit: {limit: 100}
      swing1Limit: 50
      swing2Limit: 25
)");
        // Two seconds at 3 radians a second would be about 344 degrees, far past every limit here.
        // The speed is set again before each step, so the joint has to hold against a steady push.
        for (int step = 0; step < 100; ++step) {
            body->SetAngularVelocity(spin * 3.0f);
            Physics::Step(0.02f);
        }
        EXPECT_LT(Angle(body->Rotation(), AngleAxis(limit, spin)), 4.0f) << limit;
    }
}

TEST(CharacterJoint, CanBeBuiltAtRunTimeAndBreaksUnderTooMuchForce) {
    test::World world;
    const auto hook = world.Spawn<RigidBody>("components: [RigidBody: {kinematic: true}]");
    const auto load = world.Spawn<RigidBody>("{position: [0, -1, 0], components: [RigidBody]}");
    const auto joint = load->GetObject().AddComponent<CharacterJoint>();
    // The load hangs one below the hook, so an anchor of one up from its centre lies exactly on
    // the hook and the joint starts without a pull.
    joint->SetSettings({.connectedBody = hook, .anchor = kUp, .breakForce = 50.0f});
    world.Run(1.0);
    EXPECT_TRUE(Near(load->Position(), kDown, 0.01f));

    // Ten units of mass weigh about 98 under ordinary gravity, well over the break force of 50.
    // The joint then destroys itself, its ref tests false, and the load falls freely.
    load->SetMass(10.0f);
    world.Run(1.0);
    EXPECT_FALSE(joint);
    EXPECT_LT(load->Position().y, -4.0f);
}

}  // namespace
