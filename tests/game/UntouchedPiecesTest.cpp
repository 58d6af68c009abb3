/*
 * Checks three pieces of the fight in small worlds: the sound of a breaking obstacle, the hand
 * remembered from the last hit, and the way a Collided object faces. Breakable supplies the body
 * that is hit, and Sounds lists the sound effects now in the scene. Damage goes in through
 * TryDealDamage and the outcome is read back from the components, after a frame where sounds are
 * concerned.
 */
#include <gmock/gmock.h>

#include "combat/damage/DamageParameters.h"
#include "engine/scene/Transform.h"
#include "game/FightFixture.h"
#include "game/areas/AreaSpell.h"
#include "game/damage/Obstacle.h"
#include "game/elements/ContinuousDamageRecipient.h"
#include "shell/loop/Player.h"
#include "shell/sound/SoundFx.h"

namespace game {
namespace {

using combat::HandType;
using engine::Ref;
using engine::Scenes;
using engine::Vec3;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

/// A ball of 10 health with `more` added to its components.
Ref<combat::Damageable> Breakable(test::World& world, std::string_view more) {
    // The added text continues the component list, so its first line needs the same two-space
    // indent. Further top-level keys, such as children, may follow it.
    return world.Spawn<combat::Damageable>(fmt::format(R"(
position: [0, 0, 20]
components:
  - RigidBody: {{useGravity: false}}
  - SphereCollider
  - DamageableCollider
  - HealthComponent: {{Max: 10}}
  - Damageable: {{_body: ., Health: ., Team: Neitral}}
{})",
                                                       more));
}

std::vector<Ref<shell::SoundFx>> Sounds() {
    return Scenes::FindAllComponents<shell::SoundFx>();
}

TEST(BreakableObstacleTest, ABreakSoundsOnlyWhileTheObstacleIsEnabled) {
    test::World world;
    world.Spawn("template: Templates/SoundSystem");
    const auto neverOn = Breakable(world, "  - Obstacle: {_damageable: ., enabled: false}");
    const auto switchedOff = Breakable(world, "  - Obstacle: {_damageable: .}");
    const auto loud = Breakable(world, "  - Obstacle: {_damageable: .}");
    switchedOff->GetComponent<Obstacle>()->SetEnabled(false);

    // Both take their full 10 health in damage and must stay silent. The loud one is broken last,
    // because its sound would spoil the empty list expected here.
    for (const auto& quiet : {neverOn, switchedOff}) {
        quiet->TryDealDamage(10, combat::Team::Player, {});
        world.RunFrames();
        EXPECT_THAT(Sounds(), IsEmpty());
    }

    loud->TryDealDamage(10, combat::Team::Player, {});
    world.RunFrames();
    ASSERT_THAT(Sounds(), SizeIs(1));
    EXPECT_THAT(Sounds()[0]->AudioSource->Clip()->Name(), HasSubstr("ObstacleDestroyed"));
}

TEST(EffectObserverTest, TheLastHandIsKeptWhetherHeardDirectlyOrThroughARecipient) {
    test::World world;
    const auto entity = Breakable(world, R"(
  - EffectObserver
  - ContinuousDamageRecipient: {_target: ., _effectObserver: Watcher}
children:
  - {name: Watcher, components: [EffectObserver]})");
    const auto direct = entity->GetComponent<EffectObserver>();
    const auto forwarded = Scenes::Find("Watcher")->GetComponent<EffectObserver>();
    EXPECT_EQ(direct->LastHand(), HandType::None);

    struct Hit {
        std::optional<HandType> named;
        HandType kept;
    };
    // The middle hit names no hand and must leave Left in place, in the watcher on the body and in
    // the one reached through the recipient. Damage of 0 keeps the entity at full health through
    // all three hits.
    for (const auto [named, kept] : {Hit{HandType::Left, HandType::Left}, Hit{{}, HandType::Left},
                                     Hit{HandType::Right, HandType::Right}}) {
        combat::DamageParameterList records;
        if (named) {
            records.push_back(std::make_shared<combat::HandParameter>(*named));
        }
        entity->TryDealDamage(0, combat::Team::Player, records);
        EXPECT_EQ(direct->LastHand(), kept);
        EXPECT_EQ(forwarded->LastHand(), kept);
    }
}

TEST(CollidedTest, WithNoEnemiesToFightItKeepsTheWayItWasMade) {
    test::World world;
    const auto collided = world.Spawn<Collided>("rotation: [0, 30, 0]\ncomponents: [Collided]");
    EXPECT_NEAR(collided->GetTransform().EulerAngles().y, 30.0f, 1e-3f);
}

class CollidedInAFight : public test::FightFixture {};

TEST_F(CollidedInAFight, ItFacesAFarPointAlongThePlayersForward) {
    Play({Dummy("Foe", 0.0f, 7.0f)});
    shell::Player::Instance()->GetTransform().SetEulerAngles({0.0f, 90.0f, 0.0f});
    const Vec3 far = shell::Player::Instance()->GetTransform().Forward() * 100.0f;

    const auto collided = world.Spawn<Collided>("position: [0, 2, 10]\ncomponents: [Collided]");
    const Vec3 facing = collided->GetTransform().Forward();
    // The yaw of 90 turns the player's forward to +x, so far is (100, 0, 0), measured from the
    // world's origin and not from the player. From (0, 2, 10) the way there is (100, -2, -10)
    // before it is normalized.
    const Vec3 wanted = glm::normalize(far - Vec3(0.0f, 2.0f, 10.0f));
    EXPECT_NEAR(glm::distance(facing, wanted), 0.0f, 1e-3f)
        << facing.x << ", " << facing.y << ", " << facing.z;
}

}  // namespace
}  // namespace game
