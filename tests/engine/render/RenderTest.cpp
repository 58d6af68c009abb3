/*
 * Checks the parts of rendering that can be judged by numbers: camera conversions, built meshes,
 * pictures, copied assets, visibility callbacks and particles. The Render fixture owns the world
 * and turns short pieces of YAML into meshes and particle systems. Most tests change the scene,
 * run frames and then read positions, counts or volumes that can be worked out by hand.
 */
#include <fstream>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/data/Assets.h"
#include "engine/device/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "support/Allocations.h"
#include "support/World.h"

namespace engine {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// Prints the actual vector when a check fails. The tolerance is a distance, so it covers the three
// coordinates together.
MATCHER_P(IsAbout, expected, "") {
    *result_listener << fmt::format("({}, {}, {})", arg.x, arg.y, arg.z);
    return glm::distance(arg, expected) < 0.02f;
}

// Notes each change of visibility as one character, so a whole history can be compared as a
// string.
class SightLog : public Component, public IVisibilityListener {
public:
    std::string heard;

private:
    void OnBecameVisible() override { heard += "+"; }
    void OnBecameInvisible() override { heard += "-"; }
};

class Render : public testing::Test {
protected:
    // Each call writes to a path of its own, so a test can compose many meshes without one
    // replacing another. The doubled braces are literal ones, and the part lands inside a mesh as
    // its only entry. Bad art throws from the load.
    Ref<Mesh> Compose(std::string_view part) {
        const std::string path = fmt::format("Meshes/Test{}", ++_meshCount);
        world.Write(path, fmt::format("{{type: Mesh, parts: [{{{}}}]}}", part));
        return Assets::Load<Mesh>(path);
    }

    Ref<ParticleSystem> Particles(std::string_view fields) {
        return world.Spawn<ParticleSystem>(
            fmt::format("components: [{{ParticleSystem: {{{}}}}}]", fields));
    }

    // The type is registered while the world is set up, because scenes name it in their data.
    test::World world{[](Registry& registry) { registry.Add<SightLog>(); }};

private:
    int _meshCount = 0;
};

TEST_F(Render, TheCameraConvertsBetweenWorldAndScreenAndKeepsItsWidthOnNarrowScreens) {
    const auto camera = world.Spawn<Camera>(
        "{position: [0, 1, 0], rotation: [0, 90, 0], components: [{Camera: {fieldOfView: 90}}]}");
    EXPECT_EQ(Camera::Main(), camera);

    // The camera looks along x from a height of 1. The point is 16 ahead, 16 above the camera and
    // 9 to its right. With 90 degrees from bottom to top the view reaches 16 up at that distance,
    // and 9 sideways on a screen of 540 by 960, so the point falls on the corner.
    const Vec3 topRight(16.0f, 17.0f, -9.0f);
    EXPECT_THAT(camera->WorldToScreen(topRight), IsAbout(Vec3(540, 960, 16)));
    EXPECT_THAT(camera->ScreenToWorld({540, 960, 16}), IsAbout(topRight));
    EXPECT_THAT(camera->ScreenRay({540, 960}).direction, IsAbout(Normalized(topRight - kUp)));
    // A point behind the camera is told by its negative depth.
    EXPECT_LT(camera->WorldToScreen({-5, 1, 0}).z, 0.0f);

    // This screen is narrower in proportion, and the 9 to the side must still just fit. They take
    // 180 pixels, or 20 for each unit, so 16 up is 320 above the middle at 420, which gives 740.
    Screen::SetSize({360, 840});
    EXPECT_THAT(camera->WorldToScreen(topRight), IsAbout(Vec3(360, 740, 16)));

    camera->SetEnabled(false);
    EXPECT_FALSE(Camera::Main());
}

// A hole, or a face that is turned inwards, changes the volume that the triangles add up to.
TEST_F(Render, EveryShapeIsClosedAndFacesOutwards) {
    // The volumes follow from geometry. The mirrored wedge is four halves of a unit box. The
    // capsule is a sphere of 4.189 and a cylinder of 3.142, since its ends are measured at the
    // tips. The lathe is a cylinder and a cone of 3.142 each. The torus is below the 9.87 of a
    // smooth one, because its tube has flat sides.
    const std::pair<const char*, float> volumes[] = {
        {"shape: Box, size: [1, 2, 3]", 6.0f},
        {"shape: Box, size: 2, bevel: 0.2", 7.563f},
        {"shape: Box, taper: 0", 1.0f / 3.0f},
        {"shape: Wedge, mirror: [X, Y]", 2.0f},
        {"shape: Sphere, size: 2, segments: 64", 4.189f},
        {"shape: Icosphere, size: 2, segments: 3", 4.189f},
        {"shape: Capsule, size: 2, from: [0, 0, 0], to: [3, 0, 0], segments: 64", 7.33f},
        {"shape: Cylinder, size: 2, bevel: 0.01, segments: 64", 6.283f},
        {"shape: Cone, size: [2, 3, 2], segments: 64", 3.142f},
        {"shape: Torus, size: [5, 1, 5], segments: 64", 8.886f},
        {"shape: Lathe, points: [[1, 0], [1, 1], [0, 4]], segments: 64", 6.283f},
        {"shape: Extrude, points: [[0, 0], [0, 2], [1, 2], [1, 1], [2, 1], [2, 0]]", 3.0f},
    };
    for (const auto& [part, expected] : volumes) {
        // The shift away from the origin matters: the sum for a closed mesh does not depend on
        // where it stands, while a hole leaves an error that does.
        const MeshData& mesh = Compose(fmt::format("{}, position: [3, 4, 5]", part))->Data();
        float volume = 0.0f;
        bool normalsAgree = true;
        for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
            const auto corner = [&](std::size_t n) { return mesh.positions[mesh.indices[i + n]]; };
            const Vec3 outwards = glm::cross(corner(1) - corner(0), corner(2) - corner(0));
            // This is the signed volume of the tetrahedron between the triangle and the origin.
            // Triangles facing the origin count negative, so in a closed mesh the space outside
            // cancels out.
            volume += glm::dot(corner(0), outwards) / 6.0f;
            // Zero is allowed, since a triangle without area has no direction.
            normalsAgree &= glm::dot(outwards, mesh.normals[mesh.indices[i]]) >= 0.0f;
        }
        // The margin of 1.2 percent leaves room for round shapes being made of flat faces.
        EXPECT_NEAR(volume, expected, expected * 0.012f) << part;
        EXPECT_TRUE(normalsAgree) << part;
    }
}

TEST_F(Render, GroupsRepeatAndMirrorTheirParts) {
    const Ref<Mesh> mesh = Compose(R"(
        position: [2, 0, 0], mirror: X, repeat: {count: 3, offset: [0, 0, 4]}, color: "#ff0000",
        parts: [{shape: Box, position: [0, 1, 0]}])");
    // The box stands at x = 2 and its mirror image at -2, which with half a box on either side
    // spans -2.5 to 2.5. Three copies 4 apart have centres at z = 0, 4 and 8. That makes six boxes
    // of 36 indices.
    EXPECT_THAT(mesh->GetBounds().min, IsAbout(Vec3(-2.5f, 0.5f, -0.5f)));
    EXPECT_THAT(mesh->GetBounds().max, IsAbout(Vec3(2.5f, 1.5f, 8.5f)));
    EXPECT_EQ(mesh->Indices().size(), 6 * 36u);
    EXPECT_THAT(mesh->Data().colors, testing::Each(Color32::From(kRed)));
}

TEST_F(Render, WrongArtIsRefused) {
    const std::pair<const char*, const char*> parts[] = {
        {"size: 2", "needs a shape"},
        {"shape: Sphere, segments: 2", "from 3 to 64"},
        {"shape: Lathe", "needs 2 points"},
        {"shape: Box, repeat: {count: 2000000000}", "too many"},
    };
    for (const auto& wrong : parts) {
        EXPECT_THAT([&] { Compose(wrong.first); },
                    ThrowsMessage<DataError>(HasSubstr(wrong.second)));
    }
    const auto spawnFigure = [&] {
        world.Spawn("components: [{FigureRenderer: {mesh: {parts: [{shape: Box, bone: Tail}]}}}]");
    };
    EXPECT_THAT(spawnFigure, ThrowsMessage<DataError>(HasSubstr("no bone \"Tail\"")));
    EXPECT_THROW(Picture::FromPng("not a picture"), DataError);
}

TEST_F(Render, APictureSurvivesAPngAndAFailedWriteIsReported) {
    Picture picture({2, 3});
    // The picture is not square and the marked pixel is in a corner, so swapped axes or a flip
    // would move it. The low alpha shows that the colour is kept apart from it.
    picture.SetPixel(1, 0, kRed.WithAlpha(0.2f));
    picture.SavePng(world.Folder() / "Picture.png");

    std::ifstream file(world.Folder() / "Picture.png", std::ios::binary);
    const Picture read = Picture::FromPng(std::string(std::istreambuf_iterator<char>(file), {}));
    EXPECT_TRUE(std::ranges::equal(read.Pixels(), picture.Pixels()));
    EXPECT_THROW(picture.SavePng(world.Folder() / "Missing/Picture.png"), std::runtime_error);
}

TEST_F(Render, OwnCopiesLeaveSharedAssetsAloneAndEndWithTheirRenderer) {
    const Ref<MeshRenderer> renderer =
        CreatePrimitive(Primitive::Cube)->GetComponent<MeshRenderer>();
    const Ref<Material> material = renderer->OwnMaterial();
    const Ref<Mesh> mesh = renderer->OwnMesh();
    material->color = kRed;
    // Every vertex moves to one point, so the recalculated bounds shrink to it and are easy to
    // tell from those of the shared cube.
    mesh->SetVertices(std::vector<Vec3>(mesh->Vertices().size(), kUp));
    mesh->RecalculateBounds();

    EXPECT_EQ(renderer->GetMaterial()->color, kRed);
    EXPECT_EQ(renderer->WorldBounds().max, kUp);
    EXPECT_EQ(Material::Default()->color, kWhite);
    EXPECT_EQ(Mesh::Of(Primitive::Cube)->GetBounds().Size(), kOne);

    // The copies belong to the renderer and not to the refs held here. They may last until the
    // next frame has run.
    DestroyNow(renderer->GetObject());
    world.RunFrames();
    EXPECT_FALSE(material || mesh);
}

TEST_F(Render, EvenADisabledListenerHearsOfVisibilityWithNoWindow) {
    const auto camera = world.Spawn<Camera>("components: [Camera]");
    const auto log = world.Spawn<SightLog>(R"(
position: [0, 0, 5]
components: [{MeshRenderer: {primitive: Cube}}, {SightLog: {enabled: false}}])");
    // The cube is still in view at 10 degrees and out of it at both 90 and 180, so five frames
    // bring only three changes.
    for (const float yaw : {0.0f, 10.0f, 90.0f, 180.0f, 0.0f}) {
        camera->GetTransform().SetEulerAngles({0.0f, yaw, 0.0f});
        world.RunFrames();
    }
    EXPECT_EQ(log->heard, "+-+");
    // Switching the renderer off is reported at once, without another frame.
    log->GetComponent<Renderer>()->SetEnabled(false);
    EXPECT_EQ(log->heard, "+-+-");
}

TEST_F(Render, ParticlesAreEmittedAsToldAtAnyFrameRate) {
    // The looping bursts give 5 in each cycle, and cycles start at 0, 0.35 and 0.7, so 15 are out
    // before the fourth at 1.05. A rate of 21 for half a second is 10.5, of which 10 are whole.
    // The prewarmed system starts as if it had long been running, so it is full at once, where one
    // second alone would give 2.
    const std::pair<const char*, int> countsAfterASecond[] = {
        {"burst: 7", 7},
        {"burst: 7, playOnEnable: false", 0},
        {"burst: 7, delay: 2", 0},
        {"burst: 2, bursts: [{time: 0.2, count: 3}], duration: 0.35, loop: true", 15},
        {"rate: 21, duration: 0.5", 10},
        {"rate: 1000, maxParticles: 30", 30},
        {"rate: 2.1, loop: true, prewarm: true, maxParticles: 100", 100},
    };
    for (const int frameRate : {30, 120}) {
        world.SetFrameRate(frameRate);
        for (const auto& [fields, count] : countsAfterASecond) {
            // The long lifetime keeps particles from dying within the second, so the count is the
            // number emitted.
            const auto system = Particles(fmt::format("{}, lifetime: 100", fields));
            world.Run(1.0);
            EXPECT_EQ(std::ssize(system->Particles()), count) << fields << " at " << frameRate;
        }
    }
}

TEST_F(Render, ATrailFillsTheWayThatItsObjectCameWithoutAllocatingOrDrawingGameRandomness) {
    // This is a copy of the game's random stream. If the particles drew from the stream itself,
    // the two would no longer agree at the end.
    RandomStream untouched = Random();
    const auto trail = Particles("loop: true, ratePerMetre: 2, lifetime: 0.1");
    Transform& transform = trail->GetTransform();
    transform.SetPosition({100, 0, 0});
    world.RunFrames();
    EXPECT_TRUE(trail->Particles().empty()) << "being placed is no journey";

    const auto fly = [&](int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            transform.Translate({0, 0, 2});
            world.RunFrames();
        }
    };
    fly(1);
    // One frame covers 2 metres at 2 particles a metre, which makes 4. They are spread along the
    // way half a metre apart, so the second is at z = 1 and not where the object now stands.
    ASSERT_EQ(trail->Particles().size(), 4u);
    EXPECT_THAT(trail->Particles()[1].position, IsAbout(Vec3(100, 0, 1)));

    // Particles live for 0.1 seconds, so after 20 frames as many die as are born and storage has
    // stopped growing. Only then are allocations counted.
    fly(20);
    const std::uint64_t allocations = test::AllocationCount();
    fly(20);
    EXPECT_EQ(test::AllocationCount(), allocations);
    EXPECT_EQ(Random().Next(), untouched.Next());
}

TEST_F(Render, AnEffectPlaysWithItsChildrenAndGoesWhenAllAreDone) {
    const auto effect = world.Spawn<ParticleSystem>(R"(
components: [{ParticleSystem: {playOnEnable: false, duration: 0.1, destroyWhenDone: true}}]
children:
  - name: Sparks
    components: [{ParticleSystem: {playOnEnable: false, burst: 1, lifetime: 2, gravity: 2}}])");
    // Neither system plays by itself, so half a second passes with nothing emitted and, although
    // the effect is to go when done, without it going.
    world.Run(0.5);
    effect->Play();
    world.RunFrames();
    ParticleSystem& sparks = world.Get<ParticleSystem>("Sparks");
    ASSERT_EQ(sparks.Particles().size(), 1u);
    sparks.Particles()[0].position = kRight;
    world.Run(1.0);
    // A gravity of 2 over one second is a fall of half of 2, so the particle is 1 lower.
    EXPECT_THAT(sparks.Particles()[0].position, IsAbout(Vec3(1, -1, 0)));
    // The effect's own 0.1 seconds are long over, but the spark of its child still lives and keeps
    // the object.
    EXPECT_TRUE(effect);
    world.Run(1.1);
    EXPECT_FALSE(effect);
}

}  // namespace
}  // namespace engine
