/*
 * Spawns one standing enemy in a real level, hands it damage parameters for fire, ice, gravity and
 * cutting hits, runs simulated time and checks what became of it. The fixture's constructor starts
 * the level first, because the enemy and its components exist only after that. Effects are read
 * back in several ways: the damage list of the recorder on the enemy, effect objects that are
 * active, heights of bones, and names of raised events. Area tests go through the player's gloves
 * instead and end with the "EndAOE" event or with the panel's CanMove switched off.
 */
#include <gmock/gmock.h>

#include "combat/enemies/AIFollowPlayer.h"
#include "combat/physics/PhysicsEntityLocator.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/FigureRenderer.h"
#include "engine/render/Material.h"
#include "game/FightFixture.h"
#include "game/areas/PhysicsEntityProviders.h"
#include "game/damage/Limbs.h"
#include "game/elements/ContinuousDamageEffect.h"
#include "game/elements/EnemyDamagablePart.h"
#include "game/elements/MagnetDamageEffect.h"
#include "game/gloves/SpellCaster.h"
#include "game/input/TapPanel.h"
#include "game/upgrades/UpgradeManager.h"
#include "shell/loop/Player.h"

namespace game {
namespace {

using engine::Scenes;
using engine::Vec3;
using foundation::EventManager;
using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using enum combat::ContinuousDamageType;

/// One standing enemy seven metres off, hit directly.
class ElementsTest : public test::FightFixture {
protected:
    ElementsTest() {
        // Health of 5000 outlasts the 5-point ticks, so an enemy dies here only where a test
        // lowers its health or kills it outright.
        Play({Dummy("Foe", 0.0f, 7.0f, 5000)});
        foe = Entity("Foe");
        parts = foe->GetComponent<EnemyDamagablePart>();
        magnet = foe->GetComponent<MagnetDamageEffect>();
    }

    /// A hit of no damage, which is left out of Hits.
    template <class Record, class... Arguments>
    void Hit(Arguments... arguments) {
        // The damage is 0 because the parameter alone is under test. The recorder still stores
        // that 0, so it is erased below, and Hits() then holds only what the effects dealt later.
        foe->TryDealDamage(0, combat::Team::Player, {std::make_shared<Record>(arguments...)});
        std::erase(Hits(), 0);
    }

    /// 5 damage a second.
    void Afflict(combat::ContinuousDamageType type, engine::Ref<engine::Transform> part,
                 combat::ContinuousDamageType cancels = Earth, float duration = 3.0f) {
        // The 5 is the damage of a tick and 1.0f the seconds between ticks. No test here afflicts
        // Earth, so the default for cancels matches no running effect.
        Hit<combat::ContinuousDamageParameter>(5, 1.0f, duration, type, cancels, part, false);
    }

    void Lift(float time, engine::Ref<engine::Transform> part, bool mass = false,
              engine::Ref<engine::Transform> toward = nullptr) {
        // The vector asks for a lift of 3 m straight up. With mass set, the lift is tied to the
        // toward transform, and its time starts to count only at release.
        Hit<combat::MagnetDamageParameter>(time, Vec3(0.0f, 3.0f, 0.0f), part, mass, toward);
    }

    /// How many parts show that element's effect.
    int Lit(std::string_view effect) const {
        const auto holder = foe->GetTransform().Find(effect);
        // Counts parts whose own effect object is switched on, so two hits on the same part still
        // count as one.
        return static_cast<int>(
            std::ranges::count_if(holder->GetComponent<ContinuousDamageEffect>()->Parts(),
                                  [](const auto& part) { return part.Effect->IsActiveSelf(); }));
    }

    bool IsHeadBurnt() const {
        const auto figure = foe->GetComponentInChildren<engine::FigureRenderer>();
        return figure->GetMaterial(5)->Name() == "Burnt";
    }

    /// With the glove of that element, on the right hand.
    static void CastArea(std::string_view element) {
        const auto glove = shell::Player::Instance()->GetComponentsInChildren<SpellCaster>(
            engine::Inactive::Include);
        // Gloves that are not worn are inactive, so the search has to include them. The matching
        // one is switched on before its spell is prepared, and prepared before it is enabled.
        for (const auto& caster : glove) {
            if (caster->Name() == fmt::format("Right{}", element)) {
                caster->GetObject().SetActive(true);
                caster->PrepareSpell(1.0f, true);
                caster->EnableSpell();
            }
        }
    }

    // Returns the recorder's own list by reference, which is what lets Hit erase its zeros from
    // it.
    std::vector<int>& Hits() const { return foe->GetComponent<test::HitRecorder>()->damage; }
    float Height() const { return foe->GetTransform().Position().y; }

    engine::Ref<combat::Damageable> foe;
    engine::Ref<EnemyDamagablePart> parts;
    engine::Ref<MagnetDamageEffect> magnet;
};

// The second hit at 1.5 s restarts the beat: ticks fall at about 1.0, 2.5, 3.5 and 4.5 s. By 4.4 s
// that makes three; keeping the old beat would have put ticks at 2, 3 and 4 instead.
TEST_F(ElementsTest, FireTicksAfreshAfterEachHitAndThenBurnsEveryLitPart) {
    Afflict(Fire, parts->Head());
    world.Run(1.5);
    EXPECT_THAT(Hits(), ElementsAre(5));

    Afflict(Fire, parts->Body(), Earth, 2.5f);
    world.Run(2.9);
    EXPECT_THAT(Hits(), SizeIs(3));
    EXPECT_EQ(Lit("Burning"), 2);
    // The head is not yet scorched while the fire still burns; the material changes when the
    // effect runs out.
    EXPECT_FALSE(IsHeadBurnt());

    world.Run(2.0);
    EXPECT_THAT(Hits(), SizeIs(4));
    EXPECT_EQ(Lit("Burning"), 0);
    EXPECT_TRUE(IsHeadBurnt());
}

TEST_F(ElementsTest, AnotherElementIsIgnoredUnlessItCancels) {
    Afflict(Fire, parts->Head());
    // Fire is running, and this ice cancels only gravity, so it is dropped. The gravity hit after
    // it cancels only Earth and is dropped too, which leaves a single fire tick by 1.1 s.
    Afflict(Ice, parts->Body(), Gravity);
    Afflict(Gravity, parts->Body());
    world.Run(1.1);
    EXPECT_THAT(Hits(), ElementsAre(5));

    // A cancelling hit puts the fire out but does not light its own element, so both counts are
    // zero. An effect ended this way deals no more ticks and leaves no burnt head.
    Afflict(Ice, parts->Body(), Fire);
    EXPECT_EQ(Lit("Burning") + Lit("Freezing"), 0);
    world.Run(3.0);
    EXPECT_THAT(Hits(), SizeIs(1));
    EXPECT_FALSE(IsHeadBurnt());

    // With no part named, the one that is picked is also the one that is put out.
    Afflict(Ice, nullptr);
    EXPECT_EQ(Lit("Freezing"), 1);
    world.Run(3.2);
    EXPECT_EQ(Lit("Freezing"), 0);
}

TEST_F(ElementsTest, IceSlowsPartByPartStopsOnAllAndLeavesTheChaseSlow) {
    const auto chase = foe->GetComponentInChildren<combat::AIFollowPlayer>();
    float free = 6.0f;
    // Each frozen part takes a sixth off the speed: 5/6 after the first, 4/6 after the second, and
    // never below 1/6. The full stop therefore shows in IsFollowing, not in a speed of zero.
    for (const auto& part : parts->Parts()) {
        EXPECT_TRUE(chase->IsFollowing());
        Afflict(Ice, part);
        EXPECT_FLOAT_EQ(chase->Speed(), std::max(--free, 1.0f) / 6.0f);
    }
    EXPECT_FALSE(chase->IsFollowing());

    // No time passes between the hits in the loop, so all the 3 s effects end together and 3.2 s
    // is past them.
    world.Run(3.2);
    EXPECT_TRUE(chase->IsFollowing());
    EXPECT_EQ(chase->Speed(), 1.0f);
}

TEST_F(ElementsTest, ALiftHangsThePartAndTheMainBodyForTheTimeOfTheFirstHit) {
    // An offset of 3 brings the head to a height of 3 m, while the enemy's root hangs at half of
    // that, 1.5 m.
    Lift(1.0f, parts->Head());
    world.Run(0.8);
    EXPECT_NEAR(parts->Head()->Position().y, 3.0f, 0.1f);
    EXPECT_NEAR(Height(), 1.5f, 0.1f);

    // This hit asks for 5 s but lands 0.8 s into a lift of 1 s. At 1.1 s the lift is already over,
    // so the first hit's time stands and the end is announced once.
    Lift(5.0f, parts->Body());
    world.Run(0.3);
    EXPECT_FALSE(magnet->IsLifting());
    EXPECT_EQ(Count("UpdateTarget"), 1);
    world.Run(1.0);
    EXPECT_NEAR(Height(), 0.0f, 0.1f);
}

TEST_F(ElementsTest, ALiftWithNoPartOrNoTimeLeavesNothingStuck) {
    Lift(0.0f, nullptr);
    // A lift of no time must not be left waiting for an end that never comes, so this is checked
    // before any frame runs.
    EXPECT_FALSE(magnet->IsLifting());
    Lift(1.0f, nullptr);
    world.Run(0.8);
    EXPECT_NEAR(Height(), 1.5f, 0.1f);
    magnet->Disable();
    // The count covers both lifts so far: the one of zero time and the one ended early by Disable
    // give a single UpdateTarget between them.
    EXPECT_EQ(Count("UpdateTarget"), 1);

    Lift(1.0f, foe->GetTransform().Find("Figure"));  // It has no body.
    world.Run(1.0);
    EXPECT_NEAR(Height(), 0.0f, 0.1f);

    // An empty _parts list leaves nothing to pick when the hit names no part. The hit is dealt
    // directly because the Hit helper strikes only foe.
    const auto partless = world.Spawn<combat::Damageable>(
        "{template: Templates/Enemies/Humanoid, position: [3, 0, 7], components: "
        "[EnemyDamagablePart: {_parts: []}]}");
    partless->TryDealDamage(0, combat::Team::Player,
                            {std::make_shared<combat::MagnetDamageParameter>(
                                1.0f, Vec3(0.0f, 3.0f, 0.0f), nullptr, false, nullptr)});
    world.Run(0.5);
    EXPECT_FALSE(partless->GetComponent<MagnetDamageEffect>()->IsLifting());
    EXPECT_NEAR(partless->GetTransform().Position().y, 0.0f, 0.1f);
}

TEST_F(ElementsTest, AMassLiftFollowsItsMagnetUntilReleased) {
    const auto first = world.Spawn<engine::Transform>("position: [2, 4, 0]");
    // The same magnet hits twice, as an area does while it holds an enemy. The repeat must neither
    // restart the lift nor raise UpdateTarget.
    Lift(0.5f, parts->Head(), true, first);
    Lift(0.5f, parts->Head(), true, first);
    first->SetPosition({-2.0f, 5.0f, 0.0f});
    // Three seconds is far beyond the 0.5 s of the hit, so a mass lift does not run out by itself.
    // The enemy takes over the magnet's new x of -2 and keeps its own z of 7.
    world.Run(3.0);
    EXPECT_LT(glm::distance(foe->GetTransform().Position(), Vec3(-2.0f, 3.0f, 7.0f)), 0.3f);
    EXPECT_EQ(Count("UpdateTarget"), 0);

    // A hit from a different magnet does raise UpdateTarget, at once and before any release.
    Lift(0.5f, parts->Head(), true, world.Spawn<engine::Transform>("position: [0, 4, 0]"));
    EXPECT_EQ(Count("UpdateTarget"), 1);
    // The release starts the clock: the lift still holds after 0.4 s and is gone after 0.6 s, on
    // either side of the 0.5 s given in the hit.
    EventManager::Invoke("EndAOE");
    world.Run(0.4);
    EXPECT_TRUE(magnet->IsLifting());
    world.Run(0.2);
    EXPECT_FALSE(magnet->IsLifting());
}

TEST_F(ElementsTest, AnEnemyBurntToDeathInALiftDoesNotStandUpAgain) {
    // Health equals one tick of fire. That tick falls at about 1.0 s and the lift runs out at 1.3
    // s, so 1.6 s is past both.
    foe->Health()->Set(5);
    Afflict(Fire, parts->Head());
    Lift(1.3f, parts->Head());
    world.Run(1.6);
    EXPECT_TRUE(foe->IsAlive());
    EXPECT_FALSE(parts->Hips()->GetComponent<engine::RigidBody>()->IsKinematic());
}

TEST_F(ElementsTest, BonesThatMeetTheFloorAtSpeedCostHealthOnceASecond) {
    // Lifts the enemy through a slab of that layer, which its bones strike one after another.
    const auto liftInto = [this](std::string_view layer) {
        // The slab hangs at a height of 2.2 m, in the way of a body that is being raised to 3 m.
        const auto slab =
            world.Spawn(fmt::format("{{layer: {}, position: [0, 2.2, 7], components: [BoxCollider: "
                                    "{{size: [3, 0.2, 3]}}]}}",
                                    layer));
        Lift(0.5f, parts->Body());
        world.Run(0.4);
        // The slab goes before the 0.5 s lift ends, so nothing is struck on the way down. The wait
        // that follows also lets the one-second pause between costs run out before the next call.
        engine::Destroy(slab);
        world.Run(1.5);
    };
    liftInto("Wall");
    EXPECT_THAT(Hits(), IsEmpty());
    liftInto("Floor");
    liftInto("Floor");
    // Several bones strike the slab in each lift, yet each lift costs one point, which gives two
    // entries for two lifts.
    EXPECT_THAT(Hits(), ElementsAre(1, 1));

    // The collision event is raised by hand while the hips lie still, so only the speed condition
    // can hold back a third entry.
    parts->Hips()->GetComponent<CollideObserver>()->OnCollided.Invoke();  // At rest.
    EXPECT_THAT(Hits(), SizeIs(2));
}

TEST_F(ElementsTest, OnlyAKillingHitNearALimbCutsItAndSpellsThenAimElsewhere) {
    const auto limbs = foe->GetComponent<LimbOffDamageEffect>();
    const engine::Ref<Limb> limb = limbs->Limbs().front();
    const Vec3 at = limb->GetTransform().Position();
    // The enemy has full health here, so even a hit exactly on the limb cuts nothing. After its
    // health is set to 0, the hit 3 m above fails on distance instead.
    Hit<combat::HitParameter>(at);
    foe->Health()->Set(0);
    Hit<combat::HitParameter>(at + engine::kUp * 3.0f);
    EXPECT_FALSE(Scenes::FindComponent<Limb>()->Dummy);

    Hit<combat::HitParameter>(at);
    ASSERT_TRUE(limb->Dummy);
    // The severed piece hangs under the level, not under the enemy, so it belongs to the level's
    // hierarchy from then on.
    EXPECT_EQ(limb->Dummy->GetTransform().Parent()->Name(), "TestLayout");
    // GetPart draws at random, so one draw could miss the cut limb by luck; fifty draws make that
    // very unlikely.
    for (int draw = 0; draw < 50; ++draw) {
        EXPECT_NE(parts->GetPart()->Name(), limb->Name());
    }

    // Detaching every limb only shrinks the remaining ones to nothing; unlike a cut, it makes no
    // loose piece for them.
    limbs->DeatachAllLimb();
    EXPECT_FALSE(limbs->Limbs().back()->Dummy);
    EXPECT_EQ(limbs->Limbs().back()->GetTransform().LocalScale(), engine::kZero);
}

TEST_F(ElementsTest, AContactZoneHitsTenTimesWhileItsVictimStays) {
    const auto zone = world.Spawn<engine::Transform>(R"(
position: [0, 1, 7]
components:
  - RigidBody: {kinematic: true}
  - SphereCollider: {trigger: true}
  - ContinousDamageCollider: {_gloveType: Ice, _timeBetween: 0.2, DamageCount: 99})");
    // At 0.2 s apart, 3 s would have room for about fifteen hits, so the stop at ten comes from a
    // limit and not from the clock.
    world.Run(3.0);
    EXPECT_THAT(Hits(), SizeIs(10));
    // The authored DamageCount of 99 is not used; the amount is the current ice damage of the
    // upgrades.
    EXPECT_THAT(Hits(), Each(UpgradeManager::Instance()->IceDamage()));

    // The zone leaves, returns for 0.5 s and leaves again. That stay yields three hits, at about
    // 0, 0.2 and 0.4 s, so the first falls on entry and the limit of ten starts anew.
    for (const float height : {9.0f, 1.0f, 9.0f}) {
        zone->SetPosition({0.0f, height, 7.0f});
        world.Run(0.5);
    }
    world.Run(2.0);
    EXPECT_THAT(Hits(), SizeIs(13));
}

TEST_F(ElementsTest, TheDeathZoneKillsEvenTheImmortal) {
    world.Spawn("template: Templates/Props/DeathZone");
    foe->IsImmortal = true;
    foe->GetTransform().SetPosition({0.0f, -6.0f, 7.0f});
    // This is the only enemy of the only arena, so its death wins the level and OnWin stands for
    // the kill.
    EXPECT_TRUE(RunUntilRaised("OnWin"));
}

TEST_F(ElementsTest, TheFireAreaBurnsWhatIsAheadUntilItEnds) {
    CastArea("Fire");
    world.Run(1.0);
    EXPECT_TRUE(shell::Player::Instance()->Joystick);
    // Only hits of exactly the fire damage are counted, so ticks of another amount cannot make up
    // the three.
    EXPECT_GE(std::ranges::count(Hits(), UpgradeManager::Instance()->FireDamage()), 3);
    EXPECT_GT(Lit("Burning"), 0);

    EventManager::Invoke("EndAOE");
    world.RunFrames();
    EXPECT_FALSE(Scenes::Find("FireArea"));
    EXPECT_FALSE(shell::Player::Instance()->Joystick);
}

TEST_F(ElementsTest, TheGravityAreaHoldsEnemiesUpUntilItEnds) {
    CastArea("Gravity");
    world.Run(4.0);
    EXPECT_NEAR(parts->Head()->Position().y, 3.0f, 0.5f);

    EventManager::Invoke("EndAOE");
    world.Run(3.0);
    // Three seconds leave time for the lift to run out, since it outlasts the end of the area.
    EXPECT_FALSE(magnet->IsLifting());
}

TEST_F(ElementsTest, TheIceAreaCentresEveryFifthIcicleAndStopsWithThePress) {
    // Icicles are looked up among the scene's root objects, because they are not children of the
    // area.
    const auto icicles = [] {
        std::vector<Vec3> places;
        for (const auto& root : Scenes::Roots()) {
            if (root->Name() == "Icicle") {
                places.push_back(root->GetTransform().Position());
            }
        }
        return places;
    };
    CastArea("Ice");
    world.RunFrames();
    const std::vector<Vec3> volley = icicles();
    ASSERT_THAT(volley, SizeIs(10));
    // Indices 4 and 9 are the fifth and tenth icicles. Both land on the centre, 2 m ahead of the
    // area, while their neighbours land elsewhere.
    EXPECT_EQ(volley[4], volley[9]);
    EXPECT_NE(volley[3], volley[4]);
    EXPECT_NEAR(volley[4].z, Scenes::Find("IceArea")->GetTransform().Position().z + 2.0f, 0.05f);

    world.Run(6.0);
    EXPECT_THAT(Hits(), testing::Contains(UpgradeManager::Instance()->IceDamage()));
    // Switching off CanMove stands for the finger being raised. Two seconds then let the icicles
    // already falling disappear.
    TapPanel::Instance()->CanMove = false;
    world.Run(2.0);
    EXPECT_THAT(icicles(), IsEmpty());
}

TEST_F(ElementsTest, AreasGetByWithNoEnemyLeft) {
    foe->ForceKill();
    world.Run(0.1);
    // The loop checks nothing by itself: each cast has to run for a second without finding an
    // enemy and without failing.
    for (const char* element : {"Fire", "Ice", "Gravity"}) {
        CastArea(element);
        world.Run(1.0);
    }
    EXPECT_FALSE(Scenes::Find("/Icicle"));
}

TEST_F(ElementsTest, AGravityAreaAndItsControllerEndQuietlyAfterThePlayerAndTheLocator) {
    const auto area = world.Spawn("template: Templates/Spells/GravityArea");
    const auto controller =
        world.Spawn<PhysicsEntityController>("components: [PhysicsEntityController]");
    world.RunFrames();
    TapPanel::Instance()->CanMove = false;  // The panel turns the player while an area is held.
    // Locator and player are gone for whole frames before the controller is disabled and the area
    // destroyed, so the shutdown of both runs with neither singleton present.
    engine::Destroy(combat::PhysicsEntityLocator::Instance()->GetObject());
    engine::Destroy(shell::Player::Instance()->GetObject());
    world.RunFrames();

    controller->SetEnabled(false);
    engine::Destroy(*area);
    world.RunFrames();
    EXPECT_FALSE(area);
}

TEST_F(ElementsTest, AGravityPointPushesWhatIsInItsCubeButNotWhatHasArrived) {
    const auto ball = [this](float x) {
        return world.Spawn<engine::RigidBody>(
            fmt::format("{{position: [{}, 50, 0], components: [RigidBody: {{useGravity: false}}, "
                        "SphereCollider: {{radius: 0.05}}, EntityPhysics: {{reset: true}}]}}",
                        x));
    };
    // The balls float at a height of 50 m without gravity, clear of the level, so only the point
    // can move them. At 0.6 m a ball counts as arrived, 1.4 m is inside the cube and 2.0 m is
    // outside it.
    const auto arrived = ball(0.6f);
    const auto pulled = ball(1.4f);
    const auto outside = ball(2.0f);
    world.Spawn(R"(
position: [0, 50, 0]
components:
  - RadiusPhysicsEntityProvider
  - GravityPoint: {reset: true, _targetsProvider: .})");
    world.Run(0.2);
    EXPECT_LT(pulled->Velocity().x, 0.0f);
    // The push is not purely towards the point: the pulled ball also gains about 1 m/s upwards.
    EXPECT_NEAR(pulled->Velocity().y, 1.0f, 0.15f);
    EXPECT_EQ(arrived->Velocity(), engine::kZero);
    EXPECT_EQ(outside->Velocity(), engine::kZero);
}

}  // namespace
}  // namespace game
