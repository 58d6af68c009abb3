/*
 * Checks what a series of elements does to an enemy: three of them fill its bar, and the mix
 * decides which finisher plays, when it strikes and whether the enemy dies. Face sets up a single
 * foe and stamps the times at which the bar resolves, the kill is told and the death happens.
 * Elements arrive either through real casts or as direct hits, and the tests then compare the
 * stamps, the recorded damage and the objects in the scene. Much of it is repeated at three frame
 * rates, because the delays must not depend on the frame length.
 */
#include <optional>

#include <gmock/gmock.h>

#include "combat/enemies/AIFollowPlayer.h"
#include "engine/data/Assets.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Sprite.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "game/FightFixture.h"
#include "game/combos/EffectBar.h"
#include "game/combos/EffectProcessor.h"
#include "game/combos/TargetObserver.h"
#include "game/elements/EnemyDamagablePart.h"
#include "game/upgrades/UpgradeManager.h"
#include "meta/skins/SkinsManager.h"

namespace game {
namespace {

using combat::EffectType;
using engine::Scenes;
using engine::Time;
using enum combat::EffectType;

// What one mix of elements should bring about: the object to look for and the delay until it
// strikes, given separately for an enemy who dies and one who lives.
struct Finisher {
    const char* visual;  ///< An object that shows while it plays.
    std::array<EffectType, 3> elements;
    // Seconds from the end of the bar's animation.
    double toKill;
    double toDamage;  ///< For an enemy who survives.
};

constexpr Finisher kFinishers[] = {
    {"FirePillar", {Fire, Fire, Fire}, 0.2, 0.0},
    {"Asteroid", {Fire, Gravity, Fire}, 0.75, 0.75},
    {"SnowmanHead", {Ice, Ice, Ice}, 1.2, 1.2},
    {"Icicles", {Gravity, Ice, Ice}, 0.5, 0.5},
    {"DarkHole", {Gravity, Gravity, Gravity}, 1.0, 1.0},
    {"Fireworks", {Gravity, Gravity, Fire}, 0.5, 0.5},
    {"IceSpike", {Gravity, Ice, Gravity}, 1.85, 1.85},
};

/// One enemy of 5000 health, ten metres off, and elements of three different levels.
class ComboTest : public test::FightFixture {
protected:
    /// `processor` and `chase` are fields for those components.
    void Face(std::string_view processor, std::string_view chase = "_searchDistance: 0") {
        // Saved before Play, so the levels are in place when the fight is built. DamageOf reads
        // the damage that results from them.
        shell::SaveSystem::Save("IceLvl", 2);
        shell::SaveSystem::Save("GravityLvl", 5);
        Play({fmt::format(
            "{{name: Foe, template: Templates/Enemies/Humanoid, position: [0, 0, 10], components: "
            "[HitRecorder, HealthComponent: {{Max: 5000}}, EffectProcessor: {{{}}}], overrides: "
            "{{Fight: {{components: [AIFollowPlayer: {{{}}}]}}}}}}",
            processor, chase)});
        foe = Entity("Foe");
        bar = foe->GetComponentInChildren<EffectBar>();
        // The listeners note the time inside the event itself, so a stamp is not delayed until a
        // test next looks. The dying flag is sampled there too, since it may change right after
        // the kill is told.
        bar->OnEffect.Add([this] { resolved = Time::Now(); });
        Processor().OnKill.Add([this] {
            killed = Time::Now();
            dyingAtKill = foe->IsDeathPending();
        });
        foe->Died.Add([this](combat::Damageable&) { died = Time::Now(); });
    }

    /// Puts the element's glove on the right hand, and taps.
    void Cast(EffectType element) {
        // The service selects by index, so the skin is loaded by the element's name, such as
        // Skins/RightFire, and its index looked up.
        const auto skin = engine::Assets::Load<meta::HandSkinData>(
            fmt::format("Skins/Right{}", engine::EnumName(element)));
        meta::SkinsManager::RightHandSkinService().SetSelectedSkinIndex(
            meta::SkinsManager::IndexOf(skin));
        // A tap too soon after the last cast is ignored, so this lets that time pass. Waiting for
        // the blast afterwards means the element has arrived when the helper returns. A failed
        // assertion leaves just the helper, and the test goes on.
        world.Run(0.45);
        Tap(kRight);
        ASSERT_TRUE(RunUntilRaised("Exploded"));
    }

    void CastCombo(const std::array<EffectType, 3>& elements) {
        // A stamp left by an earlier combo would satisfy the wait below at once.
        resolved.reset();
        for (const EffectType element : elements) {
            Cast(element);
        }
        ASSERT_TRUE(world.RunUntil([this] { return resolved.has_value(); }, 1.0));
    }

    // Delivers the element without glove, flight or frames, and takes one point of health with it.
    // The test for health equal to the damage counts on that point.
    void Hit(EffectType element) {
        foe->TryDealDamage(1, combat::Team::Player,
                           {std::make_shared<combat::EffectParameter>(element)});
    }

    // A finisher deals five times the summed damage of its elements, so gravity, ice, ice gives 5
    // * (gravity + 2 * ice). The cast needs both enumerations to give an element the same value.
    static int DamageOf(const Finisher& finisher) {
        int sum = 0;
        for (const EffectType element : finisher.elements) {
            sum += UpgradeManager::DamageOf(static_cast<combat::ContinuousDamageType>(element));
        }
        return 5 * sum;
    }

    // Goes by name alone through the whole scene, so an unrelated object with the name of a
    // finisher's visual would count as well.
    static bool Shows(std::string_view name) {
        return std::ranges::any_of(Scenes::FindAllComponents<engine::Transform>(),
                                   [name](const auto& each) { return each->Name() == name; });
    }

    // Usable while the foe exists. Once it has been removed, this and Hits have nothing to look
    // in.
    EffectProcessor& Processor() const { return *foe->GetComponent<EffectProcessor>(); }
    std::vector<int>& Hits() const { return foe->GetComponent<test::HitRecorder>()->damage; }

    engine::Ref<combat::Damageable> foe;
    engine::Ref<EffectBar> bar;
    std::optional<double> resolved;
    std::optional<double> killed;
    std::optional<double> died;
    bool dyingAtKill = false;  ///< The kill is told before the death is under way.
};

class FinisherTest : public ComboTest,
                     public testing::WithParamInterface<std::tuple<Finisher, int>> {
protected:
    // The members below are initialized before this body runs, so the rate is already known, and
    // it applies before Face builds the fight.
    FinisherTest() { world.SetFrameRate(framesPerSecond); }

    /// Runs until the condition holds, and expects the finisher's visual on the way.
    void Watch(const std::function<bool()>& condition) {
        bool seen = false;
        ASSERT_TRUE(world.RunUntil(
            [&] {
                // Looked for at every check, since the visual may be gone again by the time the
                // condition holds.
                seen = seen || Shows(finisher.visual);
                return condition();
            },
            4.0));
        EXPECT_TRUE(seen);
    }

    const Finisher finisher = std::get<Finisher>(GetParam());
    const int framesPerSecond = std::get<int>(GetParam());
    // Three frames of tolerance plus a little for rounding: about 0.1 seconds at 30 frames a
    // second and 0.025 at 120.
    const double slack = 3.01 / framesPerSecond;
};

TEST_P(FinisherTest, KillsOnTimeWhateverTheHealthAndRemovesTheDeadASecondLater) {
    Face("_alive: false, _snowmanTime: 1.2");
    CastCombo(finisher.elements);
    Watch([this] { return killed.has_value(); });
    EXPECT_NEAR(killed.value() - resolved.value(), finisher.toKill, slack);
    EXPECT_FALSE(dyingAtKill);
    EXPECT_FALSE(Processor().CanEffect);

    ASSERT_TRUE(world.RunUntil([this] { return !foe; }, 2.0));
    // The death follows the kill by one second, and the object disappears at the very time the
    // death is told.
    EXPECT_NEAR(died.value() - *killed, 1.0, slack);
    EXPECT_EQ(Time::Now(), *died);
    EXPECT_EQ(Count("OnWin"), 1);
    world.Run(3.0);
    EXPECT_FALSE(Shows(finisher.visual));
}

TEST_P(FinisherTest, LeavesASurvivorHurtOnItsFeetAndChasing) {
    // At a speed of 0.5 the foe comes about half a metre closer in the second measured below, so
    // the 0.3 asked for there shows real walking.
    Face("_alive: true, _snowmanTime: 1.2", "_movementSpeed: 0.5");
    CastCombo(finisher.elements);
    // The exact amount singles out the finisher among the hits of the casts and of burning. The
    // count further down makes sure it struck once.
    Watch([this] { return std::ranges::count(Hits(), DamageOf(finisher)) > 0; });
    EXPECT_NEAR(Time::Now() - resolved.value(), finisher.toDamage, slack);

    // Leaves time to get up. After that the feet have to be on the ground, the head above one
    // metre, the hips under gravity again and the bar open to new elements.
    world.Run(2.0);
    const engine::Vec3 stood = foe->GetTransform().Position();
    world.Run(1.0);
    EXPECT_LT(foe->GetTransform().Position().z, stood.z - 0.3f);
    EXPECT_NEAR(stood.y, 0.0f, 0.1f);
    const auto parts = foe->GetComponent<EnemyDamagablePart>();
    EXPECT_GT(parts->Head()->Position().y, 1.0f);
    EXPECT_TRUE(parts->Hips()->GetComponent<engine::RigidBody>()->UsesGravity());
    EXPECT_EQ(std::ranges::count(Hits(), DamageOf(finisher)), 1);
    EXPECT_TRUE(Processor().CanEffect);
    EXPECT_FALSE(Shows(finisher.visual));
}

INSTANTIATE_TEST_SUITE_P(ByTouch, FinisherTest,
                         testing::Combine(testing::ValuesIn(kFinishers),
                                          testing::Values(30, 60, 120)),
                         [](const auto& each) {
                             // Gives names such as FirePillarAt30. Test names have to be unique
                             // and may not contain spaces or punctuation, which the visuals' names
                             // keep to.
                             return fmt::format("{}At{}", std::get<Finisher>(each.param).visual,
                                                std::get<int>(each.param));
                         });

class ComboAtRateTest : public ComboTest, public testing::WithParamInterface<int> {
protected:
    ComboAtRateTest() { world.SetFrameRate(GetParam()); }
};

TEST_P(ComboAtRateTest, FireAndIceCancelAllThatLastsAndOneOfEachDoesNothing) {
    // With this setting any finisher would kill, so a foe still alive after the mixes shows that
    // none was played.
    Face("_alive: false");
    for (const auto& mix : {std::array{Fire, Ice, Fire}, std::array{Ice, Fire, Ice}}) {
        CastCombo(mix);
        // Drops the hits of the casts themselves. Whatever came in the next two seconds would be
        // burning or a finisher.
        Hits().clear();
        world.Run(2.0);
        EXPECT_THAT(Hits(), testing::IsEmpty());
    }
    CastCombo({Ice, Gravity, Fire});
    world.Run(3.0);
    EXPECT_FALSE(killed);

    // The slots were emptied each time.
    CastCombo({Fire, Fire, Fire});
    world.Run(0.5);
    EXPECT_TRUE(killed);
}

TEST_P(ComboAtRateTest, TapsBurnFreezeLiftAndCutALimbOff) {
    Face("");
    Cast(Fire);
    // The blast's own hit is dropped, so the hits counted after five seconds come from the
    // burning.
    Hits().clear();
    world.Run(5.0);
    EXPECT_GT(Hits().size(), 1u);

    Cast(Gravity);
    // The foe has to be off the ground at 0.6 seconds and back down after four more.
    world.Run(0.6);
    EXPECT_GT(foe->GetTransform().Position().y, 0.5f);
    world.Run(4.0);
    EXPECT_NEAR(foe->GetTransform().Position().y, 0.0f, 0.1f);

    Cast(Ice);
    EXPECT_LT(foe->GetComponentInChildren<combat::AIFollowPlayer>()->Speed(), 1.0f);

    // So little health is left that the next cast is fatal, and it has to leave a cut limb in the
    // scene.
    foe->Health()->Set(5);
    Cast(Fire);
    EXPECT_TRUE(Shows("CutLimb"));
}

INSTANTIATE_TEST_SUITE_P(ByTouch, ComboAtRateTest, testing::Values(30, 60, 120));

TEST_F(ComboTest, OnlyTheTargetCollectsAndItKeepsWhatItHas) {
    Face("");
    TargetObserver& marker = *foe->GetComponent<TargetObserver>();
    Hit(Fire);
    Hit(Fire);
    // While switched off the foe ignores the ice, so the two fires wait in the bar and nothing
    // resolves. Switched on again, it needs just one more fire to fill all three slots with fire.
    marker.SetActivate(false);
    Hit(Ice);
    world.Run(1.0);
    EXPECT_FALSE(resolved);

    marker.SetActivate(true);
    Hit(Fire);
    Hit(Ice);  // No room for this one.
    for (const char* slot : {"First", "Second", "Third"}) {
        const auto image =
            bar->GetTransform().Find("Slots")->Find(slot)->GetComponent<engine::Image>();
        EXPECT_EQ(image->GetSprite()->Name(), "Fire");
    }
    world.Run(0.6);
    EXPECT_TRUE(killed);

    // Switching the marker off and on must not let a foe who has been killed collect elements
    // again.
    marker.SetActivate(false);
    marker.SetActivate(true);
    EXPECT_FALSE(Processor().CanEffect);
}

TEST_F(ComboTest, AnEnemyWhoHasComeNearestIsMarkedByTheNextCast) {
    // Face is not used here, so the fixture's foe stays empty and the enemies are found by name.
    // With the player at the origin, First is about 9.2 away, and Runner comes from 14.1 to 6.3.
    // The mark must follow at the next cast.
    Play({Dummy("First", 2.0f, 9.0f) + Dummy("Runner", -2.0f, 14.0f)});
    Entity("Runner").GetTransform().SetPosition({-2.0f, 0.0f, 6.0f});
    Cast(Fire);
    EXPECT_TRUE(world.Get<EffectProcessor>("Runner").CanEffect);
    EXPECT_FALSE(world.Get<EffectProcessor>("First").CanEffect);
}

TEST_F(ComboTest, HealthEqualToTheDamageDoesNotSurvive) {
    Face("_alive: true");
    // The three hits below take one point each, so the finisher meets health exactly equal to its
    // damage. That has to count as a kill even for a foe who may survive.
    foe->Health()->Set(DamageOf(kFinishers[0]) + 3);
    for (const EffectType element : kFinishers[0].elements) {
        Hit(element);
    }
    world.Run(0.6);
    EXPECT_TRUE(killed);
}

TEST_F(ComboTest, RemovalOfAnEnemyWhoIsNotDyingWaitsForNothing) {
    Face("");
    // No death is under way, so the removal has nothing to wait for and is done after the next
    // frames.
    Processor().DestroyEnemy();
    world.RunFrames();
    EXPECT_FALSE(foe);
}

TEST_F(ComboTest, RemovalWaitsForTheSnowmansSlowDeath) {
    // The 0.2 seconds are much shorter than the death, which still has to take its full second.
    // The removal may not cut it short, and the win is told once.
    Face("_timeBeforeChangeTarget: 0.2");
    for (const EffectType element : {Ice, Ice, Ice}) {
        Hit(element);
    }
    ASSERT_TRUE(world.RunUntil([this] { return !foe; }, 4.0));
    EXPECT_NEAR(died.value() - killed.value(), 1.0, 0.04);
    EXPECT_EQ(Count("OnWin"), 1);
}

TEST_F(ComboTest, ASurvivorGetsUpWhereItsBodyCameDown) {
    Face("_alive: true");
    const auto body = foe->GetComponent<EnemyDamagablePart>()->Body();
    std::optional<engine::Vec3> stood;
    // Raised for the fire combo as well, despite its name. The position is taken at that moment,
    // before the foe can walk on.
    Processor().OnFinishFireworks.Add([&] { stood = foe->GetTransform().Position(); });
    for (const EffectType element : {Fire, Fire, Fire}) {
        Hit(element);
    }
    engine::Vec3 fell;
    ASSERT_TRUE(world.RunUntil(
        [&] {
            // Follows the body until the foe stands, then keeps the last value. The place compared
            // is therefore where the body lay just before it got up.
            fell = stood ? fell : body->Position();
            return stood.has_value();
        },
        3.0));
    EXPECT_LT(glm::distance(*stood, fell), 0.3f);
}

TEST_F(ComboTest, ASurvivorKilledBeforeTheFinisherEndsStaysDown) {
    Face("_alive: true");
    for (const EffectType element : {Gravity, Gravity, Gravity}) {
        Hit(element);
    }
    // The finisher for three gravities strikes a second after the bar, so the kill falls in the
    // middle of it.
    world.Run(0.6);
    foe->ForceKill();
    world.Run(1.5);
    const auto hips = foe->GetComponent<EnemyDamagablePart>()->Hips();
    // By now a survivor would have been put back on its feet. Hips that are not kinematic are
    // still left to physics, so the body stays down.
    EXPECT_FALSE(hips->GetComponent<engine::RigidBody>()->IsKinematic());
}

}  // namespace
}  // namespace game
