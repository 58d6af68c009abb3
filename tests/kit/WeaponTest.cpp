/*
 * Fires each kind of spell at dummies and checks the damage, the order of the caster's events and
 * what is left in the scene. Tests write any templates or configs of their own first, then call
 * Open, which loads a scene, finds its caster and turns its events into one string of words.
 * Spells are then selected, weapons given a number of charges, and the world run long enough for
 * shots to land. Events returns the words since the last call, so each check covers only the
 * actions just before it. Selected spells shoot through StartUse, activated ones through their own
 * weapon.
 */
#include "combat/Battlefield.h"
#include "combat/damage/DamageEffect.h"
#include "combat/damage/DamageParameters.h"
#include "kit/spellkinds/LightingAirStrike.h"
#include "kit/spellkinds/Meteor.h"
#include "kit/spells/SpellCollector.h"
#include "support/Allocations.h"
#include "support/KitScenes.h"

namespace kit {
namespace {

using combat::Damageable;
using combat::IsNear;
using engine::Ref;
using engine::Scenes;
using engine::Vec3;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

/// Keeps the push of every hit.
class PushRecorder : public combat::DamageEffect {
public:
    void OnDamageTook(int /*count*/, combat::Team /*team*/, int /*health*/,
                      const combat::DamageParameterList& parameters) override {
        // A hit without a repulsion parameter leaves no entry, so the list counts pushes, not
        // hits.
        if (const auto* push = combat::FindParameter<combat::RepulsionParameter>(parameters)) {
            pushes.push_back(push->Direction * push->Power);
        }
    }

    std::vector<Vec3> pushes;
};

class WeaponTest : public testing::Test {
protected:
    WeaponTest() {
        test::AddKitScenes(world);
        // Only written here and loaded by Open, so a test can still replace templates and configs
        // in between.
        world.Write("Scenes/Empty", "objects: [{template: Range/Caster, position: [0, 1, 0]}]");
    }

    void Open(std::string_view scene = "Empty") {
        Scenes::Load(scene);
        caster = Scenes::FindComponent<SpellCollector>();
        // The listeners below copy this lambda, as they are called long after Open has returned.
        // They are added after the load, so whatever the caster did while loading is not in the
        // events.
        const auto note = [this](const char* what, Ref<WeaponBase> weapon) {
            events += fmt::format("{}:{} ", what, weapon ? weapon->Name() : "none");
        };
        caster->OnWeaponChange.Add([note](Ref<WeaponBase> weapon) { note("main", weapon); });
        caster->OnSetActiveSpell.Add([note](Ref<WeaponBase> weapon) { note("active", weapon); });
        caster->OnWeaponShot.Add([this] { events += "shot "; });
        caster->OnShot.Add([this](bool on) { events += on ? "on " : "off "; });
        caster->OnRemovePickup.Add(
            [this](PickupType type) { events += fmt::format("-{} ", engine::EnumName(type)); });
    }

    Ref<Damageable> Dummy(Vec3 at) {
        return world.Spawn<Damageable>(
            fmt::format("template: Range/Dummy\nposition: [{}, {}, {}]\ncomponents: [PushRecorder]",
                        at.x, at.y, at.z));
    }

    static SpellData Spell(std::string_view name) {
        std::vector<SpellData> all = SpellsConfig::Instance()->Spells();
        std::ranges::copy(SpellsConfig::Instance()->StartSpells(), std::back_inserter(all));
        // For an unknown name the index equals the size, and at throws instead of handing back a
        // wrong spell. If a name occurs twice, the one in Spells() wins over the start spell.
        return all.at(std::ranges::find(all, name, &SpellData::Name) - all.begin());
    }

    /// Shoots that spell from now on, with one charge.
    void FireOnce(std::string_view name) {
        caster->SelectSpell(Spell(name));
        // The weapon exists only once the spell is selected, and the count must be set before use
        // starts, or more than one shot could leave. Activated spells do not become the selected
        // weapon, so they cannot be fired this way.
        caster->SelectedWeaponBase()->SetBulletCount(1);
        caster->StartUse();
    }

    // Assumes a full health of 1000. Healing makes the result smaller.
    static int Lost(Ref<Damageable> dummy) { return 1000 - dummy->Health()->Current(); }
    std::string Events() { return std::exchange(events, {}); }

    test::World world{[](engine::Registry& registry) { registry.Add<PushRecorder>(); }};
    Ref<SpellCollector> caster;
    std::string events;
};

TEST_F(WeaponTest, SceneArmsACasterWhoShootsUntilTheChargesRunOut) {
    Open("FiringRange");
    world.Run(10.0);
    // 20 charges of 6 damage each.
    EXPECT_EQ(Lost(world.Get<Damageable>("Dummy")), 20 * 6);
    // Only the end is compared: the last shot, the end of use, the loss of the pickup and of the
    // weapon, and one more shot event that comes after the weapon is gone.
    EXPECT_THAT(events, testing::EndsWith("shot off -Water main:none shot "));
}

TEST_F(WeaponTest, ASceneAloneCanFireEachOfTheEightKinds) {
    // Loaded directly rather than by Open, as the weapons here shoot with no help from the test.
    Scenes::Load("SpellKinds");
    world.Run(4.0);
    const std::pair<std::string, int> lanes[] = {
        {"Meteor", 25}, {"Laser", 3}, {"AirStrike", 20}, {"Lightning", 8},
        {"Water", 6},   {"Steam", 9}, {"Cascade", 7},    {"Impulse", 12}};
    for (const auto& [kind, damage] : lanes) {
        EXPECT_EQ(Lost(world.Get<Damageable>(kind + "Lane/Dummy")), damage) << kind;
    }
}

TEST_F(WeaponTest, EveryKindDamagesAnOpponentAndLeavesNothingBehind) {
    const struct {
        const char* spell;
        int damage;
    } cases[] = {{"Fireball", 10}, {"Meteor", 25}, {"Laser", 3},   {"Lightning", 8},
                 {"Water", 6},     {"Steam", 8},   {"Cascade", 6}, {"Impulse", 12}};
    // At 10 frames a second, what has hit or landed lives through several more steps.
    for (const int frameRate : {60, 10}) {
        world.SetFrameRate(frameRate);
        for (const auto& [name, damage] : cases) {
            SCOPED_TRACE(fmt::format("{} at {}", name, frameRate));
            Open();
            const Ref<Damageable> dummy = Dummy({0.0f, 1.0f, 3.5f});
            // Counted with the dummy in place and before any weapon exists, so a weapon or
            // projectile that stays behind makes the later count differ.
            const int objects = Scenes::ObjectCount();
            // An activated spell hands over its weapon only through this event, so the single
            // charge and the start of shooting are given here. The event also comes with no weapon
            // when the spell goes, hence the check.
            caster->OnSetActiveSpell.Add([](Ref<WeaponBase> weapon) {
                if (weapon) {
                    weapon->SetBulletCount(1);
                    weapon->StartShot();
                }
            });
            Spell(name).IsActivateSpell() ? caster->SelectSpell(Spell(name)) : FireOnce(name);
            world.Run(6.0);
            EXPECT_EQ(Lost(dummy), damage);
            EXPECT_EQ(Lost(caster->GetComponent<Damageable>()), 0);
            EXPECT_EQ(Scenes::ObjectCount(), objects);
        }
    }
}

TEST_F(WeaponTest, AirStrikeKeepsItsCountThroughAPauseAndThenRunsOut) {
    Open();
    const Ref<Damageable> dummy = Dummy({0.0f, 1.0f, 0.0f});
    // Large enough that every strike hits it, wherever it falls, so the damage tells the number of
    // strikes.
    dummy->GetTransform().SetLocalScale(Vec3(15.0f));
    caster->SelectSpell(Spell("AirStrike"));
    caster->InvokeActivatedSpell();
    world.Run(1.0);
    Scenes::FindComponent<WeaponBase>()->EndShot();
    // Lets a strike already under way land before the damage is noted.
    world.Run(0.1);
    const int beforeThePause = Lost(dummy);
    world.Run(5.0);
    EXPECT_EQ(Lost(dummy), beforeThePause);

    caster->InvokeActivatedSpell();
    world.Run(5.0);
    // 30 strikes of 20 in all, from before and after the pause together. Had the count started
    // afresh, the total would be higher.
    EXPECT_EQ(Lost(dummy), 30 * 20);
    EXPECT_EQ(Events(), "active:AirStrike active:none ");
    EXPECT_FALSE(Scenes::FindComponent<LightingAirStrikeProjectile>());
}

TEST_F(WeaponTest, WeaponReloadsFirstAndAimsOnlyAtTheLivingInItsBox) {
    Open();
    // This dead dummy is nearest, and the next stands 12.5 away along one axis. Neither is a
    // target, so two seconds pass with no shot.
    Dummy({-2.0f, 1.0f, 0.0f})->ForceKill();
    Dummy({0.0f, 1.0f, 12.5f});
    caster->SelectSpell(Spell("Fireball"));
    caster->StartUse();
    world.Run(2.0);
    EXPECT_EQ(Events(), "main:Fireball on ");

    // Its distance is about 15.6, more than the 12.5 that was out of reach, yet it is shot at: the
    // reach is measured along each axis, not as a circle.
    const Ref<Damageable> inTheCorner = Dummy({11.0f, 1.0f, -11.0f});
    // Selecting the same spell again makes a weapon that has to reload first: no shot by 0.45 s,
    // two by 1.35 s.
    caster->SelectSpell(Spell("Fireball"));
    // What selecting the spell allocates falls into this stretch, so the count below covers only
    // reloading and aiming.
    world.Run(0.1);
    const std::uint64_t allocations = test::AllocationCount();
    world.Run(0.35);
    EXPECT_EQ(test::AllocationCount(), allocations);
    EXPECT_EQ(Events(), "on main:Fireball ");
    world.Run(0.9);
    EXPECT_EQ(Events(), "shot shot ");
    world.Run(0.3);
    // Only the first of the two shots has arrived by now.
    EXPECT_EQ(Lost(inTheCorner), 10);
}

TEST_F(WeaponTest, WeaponSwitchedOffInMidReloadShootsAgainOnceBack) {
    Open();
    const Ref<Damageable> dummy = Dummy({0.0f, 1.0f, 4.0f});
    caster->SelectSpell(Spell("Fireball"));
    caster->StartUse();
    // Two frames are well inside the reload, which takes more than 0.45 s.
    world.RunFrames(2);
    engine::Object& weapon = caster->SelectedWeaponBase()->GetObject();
    weapon.SetActive(false);
    world.RunFrames(2);
    weapon.SetActive(true);
    // StartUse is not called again, so the weapon has to take up its interrupted reload by itself.
    world.Run(3.0);
    EXPECT_GT(Lost(dummy), 0);
}

TEST_F(WeaponTest, WeaponPlacedByHandNeverRunsOutOfInfiniteCharges) {
    Open();
    const Ref<Damageable> dummy = Dummy({0.0f, 1.0f, 4.0f});
    const Ref<Damageable> behind = Dummy({0.0f, 1.0f, 8.0f});
    const auto laser = world.Spawn<WeaponBase>(R"(
template: Templates/Weapons/Laser
position: [0, 1, 2]
components:
  - LaserWeapon:
      _bulletCount: 7
      _attachedSpell:
        _isInfinityAmmo: true
        _spellData: {type: LaserData, _stats: {_damage: 1, _shotDelayInMiliSecond: 100}})");
    // No collector made this weapon, so the test takes over its part: Init with an owner and a
    // spell comes before use and shooting.
    laser->Init(caster->GetComponent<Damageable>(), laser->AttachedSpell());
    laser->OnStartUse();
    laser->StartShot();
    // At 100 ms between shots this is 10 shots. The extra 0.05 s keeps the tenth clear of the end.
    world.Run(1.05);
    laser->EndShot();
    world.Run(1.0);
    EXPECT_EQ(Lost(dummy), 10);
    // The beam stops at the first dummy.
    EXPECT_EQ(Lost(behind), 0);
    EXPECT_EQ(laser->BulletCount(), 7);
}

TEST_F(WeaponTest, ProjectileKeepsItsOwnStatsAndCanHeal) {
    Open();
    const Ref<Damageable> friendly = Dummy({0.0f, 1.0f, 6.0f});
    const Ref<Damageable> twin = Dummy({0.1f, 1.0f, 6.0f});  // Entered in the same step.
    for (const Ref<Damageable>& dummy : {friendly, twin}) {
        // The same team as the shot below, which is why its hit heals instead of hurting.
        dummy->ChangeTeam(combat::Team::Neitral);
        dummy->Health()->Set(900);
    }
    const auto shot = world.Spawn<SimpleProjectile>(R"(
template: Templates/Weapons/Projectiles/Projectile
position: [0, 1, 3]
components: [SimpleProjectile])");
    StatBase stat = Spell("Fireball").DataAs<SimpleSpellData>().Stats();
    shot->InitBase(combat::Team::Neitral, stat, nullptr, nullptr);
    shot->Init(30, false);
    // The shot must have kept its own copy of the stats, as the originals are wiped before it
    // flies.
    stat = {};
    world.Run(1.0);
    // Both begin 100 short, 200 together. A single heal of 30 leaves 170, so only one of the two
    // was served although both were entered at once.
    EXPECT_EQ(Lost(friendly) + Lost(twin), 170);
    EXPECT_FALSE(shot);
}

TEST_F(WeaponTest, MeteorFallsShortOfAFarTargetAndBlastsAllBelowIt) {
    // For a range of 10 at 45 degrees the speed is the root of 9.81 × 10, about 9.905, and each
    // part is 9.905 × 0.7071 = 7.004. A target 30 lower gives the same result, so height is left
    // out.
    EXPECT_THAT(MeteorProjectile::CalculateVelocity({}, {0.0f, 0.0f, 10.0f}, 45.0f),
                IsNear(Vec3(0.0f, 7.004f, 7.004f), 0.01f));
    EXPECT_THAT(MeteorProjectile::CalculateVelocity({}, {0.0f, -30.0f, 10.0f}, 45.0f),
                IsNear(Vec3(0.0f, 7.004f, 7.004f), 0.01f));
    // Angles are held between 1 and 89 degrees. At 0 and 90 the sine of the doubled angle is 0,
    // and no finite speed would reach the target.
    for (const auto& [angle, within] : {std::pair(0.0f, 1.0f), {-30.0f, 1.0f}, {90.0f, 89.0f}}) {
        const Vec3 to(0.0f, 0.0f, 10.0f);
        EXPECT_EQ(MeteorProjectile::CalculateVelocity({}, to, angle),
                  MeteorProjectile::CalculateVelocity({}, to, within))
            << angle;
    }

    world.Write(
        "Templates/Weapons/Projectiles/Meteor",
        "template: Templates/Weapons/Projectiles/Projectile\ncomponents: [MeteorProjectile]");
    world.SetFrameRate(10);  // Several steps a frame, and a landed meteor lives to its end.
    Open();
    const Ref<Damageable> aimedAt = Dummy({11.0f, 1.0f, 11.0f});
    // About 10.6 away on the line to the target and 61 below it. It takes full damage, so the
    // blast disregards height.
    const Ref<Damageable> below = Dummy({7.5f, -60.0f, 7.5f});
    FireOnce("Meteor");
    world.Run(5.0);
    EXPECT_EQ(Lost(aimedAt), 0);
    EXPECT_EQ(Lost(below), 25);
    EXPECT_FALSE(Scenes::FindComponent<MeteorProjectile>());
}

TEST_F(WeaponTest, BoltTurnsFromThoseItKillsUntilItsRicochetsAreSpent) {
    Open();
    std::vector<Ref<Damageable>> chain;
    // Each has 1 health, so every hit kills. The last gap is 3, shorter than the two of 4 before
    // it, so the fourth survives because the ricochets are used up and not because it is too far
    // away.
    for (const Vec3& at : {Vec3(0, 1, 3), Vec3(4, 1, 3), Vec3(4, 1, 7), Vec3(4, 1, 10)}) {
        chain.push_back(Dummy(at));
        chain.back()->Health()->Set(1);
    }
    FireOnce("Lightning");
    world.Run(3.0);
    EXPECT_FALSE(chain[0]->IsAlive() || chain[1]->IsAlive() || chain[2]->IsAlive());
    EXPECT_TRUE(chain[3]->IsAlive());
}

TEST_F(WeaponTest, CascadeFiresAlongTheWorldsAxesAndWaterPushesTwice) {
    Open();
    // Gives the weapon something to aim at, but stands off the axes, so the shots pass it by. The
    // other dummy is hit without being aimed at.
    const Ref<Damageable> aimedAt = Dummy({1.5f, 1.0f, 3.6f});
    const Ref<Damageable> onAnAxis = Dummy({-6.0f, 1.4f, 0.0f});
    FireOnce("Cascade");
    world.Run(2.0);
    EXPECT_EQ(Lost(aimedAt), 0);
    // Both pushes point away from the caster, along negative x, and their order matters to
    // ElementsAre.
    EXPECT_THAT(
        onAnAxis->GetComponent<PushRecorder>()->pushes,
        ElementsAre(IsNear(Vec3(-1.7f, 1.0f, 0.0f), 0.3f), IsNear(Vec3(-4.0f, 0.0f, 0.0f), 0.01f)));
}

TEST_F(WeaponTest, CloudThatMeetsNothingDisperses) {
    Open();
    // Near enough to be aimed at, without which nothing would be fired, but outside the cloud. The
    // cloud is still there after 3 s and gone by 3.5 s.
    const Ref<Damageable> justOutOfReach = Dummy({3.9f, 1.0f, 3.9f});
    FireOnce("Steam");
    world.Run(3.0);
    EXPECT_TRUE(Scenes::FindComponent<ProjectileBase>());
    world.Run(0.5);
    EXPECT_FALSE(Scenes::FindComponent<ProjectileBase>());
    EXPECT_EQ(Lost(justOutOfReach), 0);
}

TEST_F(WeaponTest, PickupsRenewTheFirstOnesWeaponAndTakeOverInTurn) {
    Open();
    caster->TakePickup(PickupType::Water);
    // Setting the count raises the shot event by itself, which is the "shot" in the events below
    // although nothing was fired.
    caster->SelectedWeaponBase()->SetBulletCount(1);
    caster->StartUse();
    caster->StartUse();
    caster->TakePickup(PickupType::Fire);
    // The second pickup does not take over. The first one's weapon is made anew, with its full 20
    // charges instead of the 1 left.
    EXPECT_EQ(Events(), "main:Water shot on on main:Water ");
    EXPECT_EQ(caster->SelectedWeaponBase()->BulletCount(), 20);
    EXPECT_EQ(caster->LocalTear(), 1);

    const Ref<WeaponBase> spent = caster->SelectedWeaponBase();
    spent->SetBulletCount(0);
    // Running out removes the first pickup, and the next in line takes over while use goes on.
    EXPECT_EQ(Events(), "-Water shot on main:Fireball ");
    spent->SetBulletCount(0);  // Its object lasts to the end of the frame.
    EXPECT_EQ(Events(), "");
    caster->SelectSpell(Spell("Impulse"));
    EXPECT_EQ(Events(), "on main:Fireball active:Impulse ");

    // With automatic change off, neither taking nor removing a pickup brings up another weapon, so
    // no "main" comes before the final "none".
    caster->SetIsAutoChangeWeapon(false);
    caster->TakePickup(PickupType::Lighting);
    caster->RemoveActivationSpell();
    caster->RemoveAllSpells();
    EXPECT_EQ(Events(), "-Fire -Lighting off main:none ");
    // Removed weapons stay children of the caster until the frame ends.
    world.RunFrames();
    EXPECT_EQ(caster->GetTransform().ChildCount(), 0);
}

TEST_F(WeaponTest, UnarmedCollectorStillEndsItsUseAndSkipsRenewals) {
    Open();
    caster->EndUse();
    caster->SetIsAutoChangeWeapon(true);
    EXPECT_EQ(Events(), "");

    caster->SetStartSpell();
    caster->StartUse();
    // Throws away the events of arming, so the check below starts with the spent charges.
    Events();
    caster->SelectedWeaponBase()->SetBulletCount(0);
    caster->EndUse();
    caster->TakePickup(PickupType::Fire);
    // Use ended before the pickup came, so the new weapon is selected but does not shoot.
    EXPECT_EQ(Events(), "shot off main:Fireball ");
    EXPECT_FALSE(caster->SelectedWeaponBase()->IsShot());
}

TEST_F(WeaponTest, RecipesComeDownToPickups) {
    EXPECT_THAT(Spell("Laser").Data()->Craft().front().GetBasicElements().value(),
                ElementsAre(PickupType::Fire, PickupType::Fire));
    // A craft without a mode yields no value rather than an empty list.
    EXPECT_FALSE(SpellCraft().GetBasicElements());
}

TEST_F(WeaponTest, FaultySpellsAreRefusedWithTheReason) {
    world.Write("Circular", R"(
type: SpellsConfig
_spells:
  - {name: Hen, _spellData: {type: LaserData, _craft: [_mode: {type: CraftViaSpell, SpellIndex: 1}]}}
  - {name: Egg, _spellData: {type: LaserData, _craft: [_mode: {type: CraftViaSpell}]}})");
    // Hen is made from spell 1, which is Egg, and Egg from the default index, which leads back to
    // Hen. The loop is found while loading, before any recipe is followed.
    EXPECT_THAT([] { engine::Assets::Load<SpellsConfig>("Circular"); },
                ThrowsMessage<engine::DataError>(HasSubstr("spell 0 (Hen) contains itself")));
    world.Write("Activated", "{type: SpellsConfig, _startSpells: [_isActivateSpell: true]}");
    EXPECT_THAT([] { engine::Assets::Load<SpellsConfig>("Activated"); },
                ThrowsMessage<engine::DataError>(HasSubstr("cannot be an activated spell")));

    // Replaces the config before Open: it has no spell for any pickup, and its start spell pairs
    // laser data with the template of another kind.
    world.Write("Configs/SpellsConfig", R"(
type: SpellsConfig
_startSpells: [_spellData: {type: LaserData, _weaponBaseTemplate: $Templates/Weapons/Water}])");
    Open();
    EXPECT_THAT([this] { caster->TakePickup(PickupType::Fire); },
                ThrowsMessage<std::exception>("базовый спелл для пикапа Fire"));
    EXPECT_THROW(caster->SetStartSpell(), engine::NullReferenceError);
    world.RunFrames();
    // The weapon that failed to start must not stay behind under the caster.
    EXPECT_EQ(caster->GetTransform().ChildCount(), 0);
}

}  // namespace
}  // namespace kit
