/*
 * Tests looks that change over time: meshes that give way, particles that travel, fades,
 * billboards, tweens and text drawn with particles. Most tests build a small scene, run it for a
 * while and then read poses, vertices or materials back. Many expectations hold just for the
 * moment at which they are read, so a changed run shifts the ones after it. AllocationsIn moves
 * the world on as well as counting, and its frames belong to that elapsed time.
 */
#include "combat/damage/Damageable.h"
#include "engine/render/ParticleSystem.h"
#include "kit/PropsFixture.h"
#include "kit/behaviours/CloudHandler.h"
#include "kit/behaviours/DistanceCalculator.h"
#include "kit/behaviours/Emojy.h"
#include "kit/behaviours/MaterialSetters.h"
#include "kit/behaviours/SymbolsTextureData.h"
#include "kit/behaviours/TextRendererParticleSystem.h"
#include "kit/looks/Fadeables.h"
#include "kit/looks/TweenEffects.h"
#include "kit/meshes/DeformationObject.h"

namespace kit {
namespace {

using engine::MeshRenderer;
using engine::Object;
using engine::Ref;
using engine::Scenes;
using engine::Vec2;
using engine::Vec3;

class LooksTest : public PropsFixture {
protected:
    // Returns a copy, so a list taken before a dent keeps the old shape for Warp to compare with.
    std::vector<Vec3> VerticesOf(std::string_view name) {
        return world.Get<MeshRenderer>(name).GetMesh()->Data().positions;
    }

    /// How far the vertex that has moved most is from where it was.
    float Warp(std::string_view name, const std::vector<Vec3>& before) {
        const std::vector<Vec3> now = VerticesOf(name);
        float most = 0.0f;
        // Vertices are paired by index, so before must come from the same mesh and hold at least
        // as many of them.
        for (std::size_t index = 0; index < now.size(); ++index) {
            most = std::max(most, glm::distance(now[index], before[index]));
        }
        return most;
    }
};

TEST_F(LooksTest, AJellyWobblesAndSettlesWhileADentStays) {
    Scenes::Load("SoftMeshes");
    const std::vector<Vec3> jelly = VerticesOf("Jelly");
    const std::vector<Vec3> tin = VerticesOf("Tin");
    world.Run(0.3);
    EXPECT_EQ(Warp("Jelly", jelly), 0.0f);
    // The wobble dies down again, so it is watched for frame by frame instead of being read at a
    // fixed time.
    EXPECT_TRUE(world.RunUntil([&] { return Warp("Jelly", jelly) > 0.2f; }, 0.5));

    world.Run(5.0);
    EXPECT_LT(Warp("Jelly", jelly), 0.005f);
    EXPECT_GT(Warp("Tin", tin), 0.3f);
    EXPECT_LT(Place("Shot").Position().y, 0.7f) << "the ball lies in the dent";
    EXPECT_EQ(AllocationsIn(10), 0u);
}

TEST_F(LooksTest, ADentNeedsNoColliderStopsAtItsLimitAndSparesTheSharedMesh) {
    const auto cube = world.Spawn<DeformationObject>(
        "{name: Cube, components: [MeshRenderer: {primitive: Cube}, DeformationObject]}");
    const std::vector<Vec3> before = VerticesOf("Cube");
    cube->AddDepresion(Vec3(-0.5f), 0.5f, 1.0f);
    EXPECT_EQ(VerticesOf("Cube"), before);
    cube->AddDepresion(Vec3(0.5f), 0.5f, 1.0f);
    cube->AddDepresion(Vec3(0.5f), 0.5f, 1.0f);
    // The dent is made twice in the same place, yet the corner has moved by no more than 0.1 along
    // each axis, about 0.173 in all.
    EXPECT_NEAR(Warp("Cube", before), glm::length(Vec3(0.1f)), 1e-5f);
    // The cube is drawn with the built-in primitive's mesh, which other cubes use as well, so the
    // dent has to go into a copy.
    EXPECT_EQ(engine::Mesh::Of(engine::Primitive::Cube)->Data().positions, before);
}

TEST_F(LooksTest, ParticlesFlyFreelyThenArriveAtTheirTargetInEitherSpace) {
    for (const std::string_view space : {"World", "Local"}) {
        const auto system = world.Spawn<engine::ParticleSystem>(fmt::format(R"(
position: [3, 0, 0]
rotation: [0, 90, 0]
components:
  - ParticleSystem: {{space: {}, burst: 1, rate: 0, lifetime: 1, speed: 0, radius: 0}}
  - TargetParticles: {{_effect: ., _target: Goal, _delay: 0.2}}
children: [{{name: Goal, position: [0, 0, 5]}}])",
                                                                            space));
        const bool local = space == "Local";
        // With a delay of 0.2 and a speed of 0, the particle is still where it was born at 0.18
        // seconds.
        world.Run(0.18);
        ASSERT_EQ(system->Particles().size(), 1u);
        EXPECT_THAT(system->Particles()[0].position, local ? IsAt(0, 0, 0) : IsAt(3, 0, 0));
        EXPECT_EQ(AllocationsIn(35), 0u);
        // The goal is 5 along the system's own z, which the yaw of 90 lays along the world's x. So
        // the same place reads (0, 0, 5) in local space and 3 + 5 = 8 along x in world space.
        EXPECT_THAT(system->Particles()[0].position, local ? IsAt(0, 0, 5) : IsAt(8, 0, 0));
    }
}

TEST_F(LooksTest, OnlyWhatIsNearerThanTheTargetFadesAndAFadeTurnsRoundWhereItIs) {
    world.Spawn("{template: Templates/CameraRig, components: [CameraManager: {enabled: false}]}");
    const auto controller = world.Spawn<FadeableController>(R"(
components: [LevelFadeableProvider: {reset: true}, FadeableController: {reset: true}]
children:
  - {name: Near, position: [0, 0, 3], components: [MeshRenderer, FadeableRenderer: {reset: true}]}
  - {name: Level, position: [0, 0, 6], components: [MeshRenderer, FadeableRenderer: {reset: true}]})");
    const auto alpha = [&](auto name) {
        return world.Get<MeshRenderer>(name).GetMaterial()->color.a;
    };
    controller->Enable(Place("Level"));
    world.Run(1.1);
    EXPECT_FLOAT_EQ(alpha("Near"), 0.2f);
    EXPECT_EQ(alpha("Level"), 1.0f);

    controller->Disable();
    world.Run(0.3);
    // The fade back to full is caught halfway. HideAll must go on from this value: one frame later
    // the alpha is about 0.02 lower, and since the tolerance is 0.015 it has to have gone down,
    // without a jump to either end.
    const float partial = alpha("Near");
    controller->HideAll();
    world.RunFrames(1);
    EXPECT_NEAR(alpha("Near"), partial - 0.02f, 0.015f);
    controller->ShowAll();
    world.Run(1.1);
    EXPECT_EQ(alpha("Near"), 1.0f);

    // A fadeable that no longer exists must not keep HideAll from fading the rest.
    engine::DestroyNow(world.Get<FadeableRenderer>("Near").GetObject());
    controller->HideAll();
    world.Run(1.1);
    EXPECT_FLOAT_EQ(alpha("Level"), 0.2f);
}

TEST_F(LooksTest, ShadowsAndBillboardsKeepTheirPoseUnderATumblingOwner) {
    const Ref<Object> owner = world.Spawn(R"(
position: [2, 5.1, 0]
rotation: [20, 50, 70]
children:
  - {name: Flat, scale: 2, components: [FakeShadow]}
  - {name: Yawed, rotation: [10, 40, 30], components: [FakeShadow: {RotationAxis: Y}]}
  - {name: Card, components: [CameraBillboard: {rotationOffset: [10, 0, 0]}]}
  - {name: Facing, components: [LookAtCamera]}
  - {name: Fixed, components: [DirectionBillboard: {_direction: [0, 1, 0]}]}
  - {name: Tag, components: [Canvas: {space: World}, UIBillboard: {_canvas: .}]})");
    world.Spawn("template: Props/Yard");
    world.RunFrames(1);
    EXPECT_THAT(Place("Flat").Position(), IsAt(2, 5.2f, 0));
    EXPECT_THAT(Place("Flat").Up(), IsAt(0, 1, 0));
    EXPECT_THAT(Place("Flat").LocalScale(), IsAt(0.6f, 0.6f, 0.6f));
    // Of the rotation (10, 40, 30) just the turn about y is kept.
    EXPECT_THAT(Place("Yawed").LocalEulerAngles(), IsAt(0, 40, 0));
    // The offset of 10 is added to a camera pitch of 45, which gives 55.
    EXPECT_THAT(Place("Card").Forward(), IsNear(engine::Euler(55, 0, 0) * engine::kForward, 1e-3f));
    EXPECT_THAT(Place("Facing").Up(), IsNear(Place("Camera").Up(), 1e-3f));
    EXPECT_THAT(Place("Fixed").Forward(), IsAt(1, 0, 0));
    // The tag has moved below the camera but keeps its place 1.5 above the owner: 5.1 + 1.5 = 6.6.
    EXPECT_THAT(Place("Camera/Tag").Position(), IsAt(2, 6.6f, 0));

    // Since the tag is no longer a child of the owner, it does not go with it by itself; the
    // billboard has to see to that.
    engine::DestroyNow(owner);
    world.RunFrames(1);
    EXPECT_FALSE(Scenes::Find("Tag"));
}

TEST_F(LooksTest, TweenEffectsRunWhileEnabledAndLeaveNothingBehind) {
    const Ref<Object> root = world.Spawn(R"(
children:
  - {name: Spin, components: [Rotatable]}
  - {name: Bob, position: [0, 3, 0], components: [UpDownMovement: {_randomDelay: false, _startDirection: Down}]}
  - {name: Late, components: [UpDownMovement]}
  - {name: Punch, scale: 2, components: [PunchScaler: {_target: .}]})");
    world.Get<UpDownMovement>("Late").SetEnabled(false);
    world.Get<PunchScaler>("Punch").Scale();
    world.RunFrames(3);
    EXPECT_GT(Place("Punch").LocalScale().x, 2.1f);
    // Started again in mid-punch, when the scale is above 2.1. If that were taken for the resting
    // size, the object would not come back to 2.
    world.Get<PunchScaler>("Punch").Scale();
    world.RunFrames(47);
    EXPECT_THAT(Place("Punch").LocalScale(), IsAt(2, 2, 2));
    EXPECT_THAT(Place("Bob").Position(), IsAt(0, 2, 0, 0.05f));
    world.Run(2.0);
    // Bob swings 1 to either side of its start at height 3, first down to 2 and then up to 4.
    EXPECT_THAT(Place("Bob").Position(), IsAt(0, 4, 0, 0.05f));
    world.Run(3.25);
    EXPECT_NEAR(Place("Spin").EulerAngles().y, 90.0f, 2.0f);
    EXPECT_THAT(Place("Late").Position(), IsAt(0, 0, 0));

    root->SetActive(false);
    EXPECT_EQ(engine::Tweens::Count(), 0);
}

TEST_F(LooksTest, ASpinnerTurnsAboutTheWorldsAxesByTheFrameWhateverItsLength) {
    // The pitch of 90 lays the object's up along the world's z. The 45 frames, at two speeds, turn
    // it 90 degrees about the world's y, 2 a frame, and up ends along x. Turning about its own y
    // would leave up where it was.
    world.Spawn("{name: Top, rotation: [90, 0, 0], components: [rotate: {XSpeed: 0, ZSpeed: 0}]}");
    world.RunFrames(20);
    world.SetFrameRate(10);
    world.RunFrames(25);
    EXPECT_THAT(Place("Top").Up(), IsAt(1, 0, 0));
}

TEST_F(LooksTest, BloodIsLeftByAcceptedHitsOnly) {
    const auto victim = world.Spawn<combat::Damageable>(R"(
template: Templates/Player
position: [1, 0, 2]
components: [BloadEmitor: {_bloadTemplate: $Props/Ball}])");
    // A hit from the player's own team is refused and leaves no blood; the enemy's hit does, at
    // the victim's position.
    victim->TryDealDamage(1, combat::Team::Player, {});
    EXPECT_FALSE(Scenes::Find("Ball"));
    victim->TryDealDamage(1, combat::Team::Enemy, {});
    EXPECT_THAT(Place("/Ball").Position(), IsAt(1, 0, 2));
}

TEST_F(LooksTest, AJiggleBoneTrailsWithinItsLimitsAndCatchesUp) {
    world.Spawn("{name: Bone, position: [0, 2, 100], components: [RubberEffect]}");
    // Sets the pose anew before each frame, as an animation would, because the effect writes its
    // own lagging pose over it.
    const auto animate = [&] {
        Place("Bone").SetPose({1, 2, 100}, engine::Euler(0, 90, 0));
        world.RunFrames(1);
    };
    animate();
    // The bone was moved by 1 and turned by 90 degrees in one frame, but it may trail by no more
    // than 0.05 and 5 degrees.
    EXPECT_THAT(Place("Bone").Position(), IsAt(0.95f, 2, 100));
    EXPECT_NEAR(Place("Bone").EulerAngles().y, 85.0f, 0.1f);
    for (int frame = 0; frame < 50; ++frame) {
        animate();
    }
    EXPECT_THAT(Place("Bone").Position(), IsAt(1, 2, 100));
}

TEST_F(LooksTest, SettersReachTheActiveObjectsBelowThem) {
    const Ref<Object> root = world.Spawn(R"(
components:
  - MaterialSetter: {reset: true, _material: {gloss: 0.5}}
  - PhysicsMaterialSetter: {reset: true, _material: {bounciness: 0.5}}
children: [{name: On, template: Props/Block}, {name: Off, template: Props/Block, active: false}])");
    root->GetComponent<MaterialSetter>()->SetMaterial();
    root->GetComponent<PhysicsMaterialSetter>()->SetMaterial();
    EXPECT_EQ(world.Get<MeshRenderer>("On").GetMaterial()->gloss, 0.5f);
    EXPECT_EQ(world.Get<engine::Collider>("On").SurfaceMaterial()->bounciness, 0.5f);
    EXPECT_FALSE(
        root->GetTransform().Find("Off")->GetComponent<engine::Collider>()->SurfaceMaterial());
}

TEST_F(LooksTest, ACloudShowsAnEmotionThatItHasAndThenGoes) {
    const auto cloud = world.Spawn<CloudHandler>(R"(
components:
  - ParticleSystem
  - CloudHandler: {mainParticle: ., emotions: [{emoType: Happy, emoPart: Smile}]}
children: [{name: Smile, active: false, components: [ParticleSystem: {playOnEnable: false}]}])");
    EXPECT_THROW(cloud->Initialize(EmoType::Cry), std::invalid_argument);
    // These 6 seconds are longer than the cloud's 5, and it must outlive them: the countdown
    // starts with an Initialize that succeeds, not with the spawn or the refused call.
    world.Run(6.0);
    cloud->Initialize(EmoType::Happy);
    EXPECT_TRUE(world.Get<engine::ParticleSystem>("Smile").IsPlaying());
    world.Run(4.9);
    EXPECT_TRUE(cloud);
    world.Run(0.2);
    EXPECT_FALSE(cloud);
}

TEST_F(LooksTest, AnEmojiDoesNotComeAgainWithinThreePicksUnlessItMust) {
    SpriteList picks;
    for (int count = 0; count < 40; ++count) {
        picks.push_back(EmojyLogic::PopupEmojy().GetSprite());
        // Looks at the newest pick and up to three before it; the newest may occur there once. For
        // the first picks the window shrinks to what there is.
        EXPECT_EQ(std::count(picks.end() - std::min(count + 1, 4), picks.end(), picks.back()), 1);
    }
    // With one sprite left the rule gives way and it comes again at once; with none left the
    // result is null.
    EmojyConfig::Instance()->popup = {picks.back()};
    EXPECT_EQ(EmojyLogic::PopupEmojy().GetSprite(), picks.back());
    EmojyConfig::Instance()->popup.clear();
    EXPECT_FALSE(EmojyLogic::PopupEmojy().GetSprite());
}

TEST_F(LooksTest, AClimbsProgressStaysWithinItsEnds) {
    world.Spawn("{name: Climber, position: [0, 2, 0]}");
    DistanceCalculator meter(Place("Climber"), 10.0f);
    // The climb is measured from the starting height of 2 over a length of 10. Height 7 gives (7 -
    // 2) / 10 = 0.5, while 20 would give 1.8 and -3 would give -0.5, which are held at 1 and 0.
    for (const auto& [height, progress] : {std::pair(7.0f, 0.5f), {20.0f, 1.0f}, {-3.0f, 0.0f}}) {
        Place("Climber").SetPosition({0, height, 0});
        meter.Update();
        EXPECT_FLOAT_EQ(meter.ProgressValue(), progress);
    }
}

TEST(SymbolsTextureData, FindsTheFirstCellOfALetterInEitherCase) {
    SymbolsTextureData glyphs;
    // Cells run ten to a row, with row 9 at the top. Ж has index 1, hence (1, 9). The letter a is
    // first met as A at index 10, hence (0, 8) and not (1, 8). A missing character gets (0, 0).
    glyphs.chars = "0Ж23456789Aa";
    EXPECT_EQ(glyphs.GetTextureCoordinates(u'ж'), Vec2(1, 9));
    EXPECT_EQ(glyphs.GetTextureCoordinates(u'a'), Vec2(0, 8));
    EXPECT_EQ(glyphs.GetTextureCoordinates(u'?'), Vec2(0, 0));
}

TEST_F(LooksTest, AMessageIsARowOfParticlesThatCarryTheCellsOfItsCharacters) {
    const auto text = world.Spawn<TextRendererParticleSystem>(R"(
position: [3, 0, 0]
rotation: [0, 90, 0]
components:
  - ParticleSystem: {playOnEnable: false, maxParticles: 5, lifetime: [2, 3], speed: [0, 2]}
  - TextRendererParticleSystem:
      reset: true
      _symbolsTextureData: {chars: "0123456789abcdefghijЖ"})");
    engine::ParticleSystem& system = *text->GetComponent<engine::ParticleSystem>();
    // The glyph of "?" is missing; upper case shares the lower case cell; the grid's top row is 9.
    text->DisplayMessage("Jж?a");
    // Along the object's x, which the turn lays along the world's -z.
    struct Glyph {
        Vec2 cell;
        float z;  ///< From the middle of the row; a particle is 0.3 wide.
    };
    // In the list of characters j has index 19, which is column 9 of row 8, Ж has 20 and a has 10.
    // Four particles 0.3 wide put the centres 0.45 and 0.15 to either side of the middle.
    const std::vector<Glyph> wanted{
        {{9, 8}, 0.45f}, {{0, 7}, 0.15f}, {{0, 0}, -0.15f}, {{0, 8}, -0.45f}};
    world.Run(1.0);
    ASSERT_EQ(system.Particles().size(), wanted.size());
    // Born at the object, and flown for a second.
    const engine::Particle& first = system.Particles()[0];
    // Lifetime and speed are drawn from ranges, so the row's middle is worked out from the
    // velocity that the first particle really got.
    const Vec3 middle = Vec3(3, 0, 0) + first.velocity;
    for (std::size_t index = 0; index < wanted.size(); ++index) {
        const engine::Particle& particle = system.Particles()[index];
        EXPECT_EQ(particle.remainingLifetime, first.remainingLifetime) << "it goes as one";
        EXPECT_EQ(particle.customData, engine::Vec4(wanted[index].cell, 0, 0)) << index;
        EXPECT_THAT(particle.position, IsNear(middle + Vec3(0, 0, wanted[index].z), 0.02f))
            << index;
    }

    text->DisplayMessage("ab");
    // Four particles are alive and the limit is 5, so a takes the last place and b is dropped.
    ASSERT_EQ(system.Particles().size(), 5u)
        << "the earlier message stays; what will not fit is cut";
    EXPECT_EQ(system.Particles()[4].customData, engine::Vec4(0, 8, 0, 0));
}

}  // namespace
}  // namespace kit
