/*
 * Draws small scenes and checks the colours or the draw counts that come out. The fixture sizes
 * the screen and spawns a camera, then each test adds objects from text descriptions. SeenAt
 * projects a world point to a pixel of a newly captured picture, and Shows compares it with the
 * expected colour. Tests of the cost read FrameRenderer::LastStats, which must come after a
 * capture because it tells of the last one.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/device/Screen.h"
#include "engine/render/Atmosphere.h"
#include "engine/render/Camera.h"
#include "engine/render/Capture.h"
#include "engine/render/FigureRenderer.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/Gizmos.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Instantiate.h"
#include "support/World.h"

namespace engine {
namespace {

// Takes red, green and blue as one distance and leaves alpha out. The 0.06 makes room for 8-bit
// steps, as when 0x80 gives 0.502 for 0.5.
MATCHER_P(Shows, color, "") {
    *result_listener << fmt::format("({:.2f}, {:.2f}, {:.2f})", arg.r, arg.g, arg.b);
    return glm::length(Vec3(arg.r - color.r, arg.g - color.g, arg.b - color.b)) < 0.06f;
}

class AxisAid : public Component, public IDrawsGizmos {
    void OnDrawGizmos() override {
        Gizmos::SetColor(kGreen);
        Gizmos::DrawLine({-5.0f, 0.02f, 0.0f}, {5.0f, 0.02f, 0.0f});
    }
};

/// A camera 10 m before the origin that sees 5 m each way there, against a black sky.
class WorldDrawing : public testing::Test {
protected:
    WorldDrawing() {
        Screen::SetSize({200, 200});
        world.Spawn(R"(
name: Eye
position: [0, 0, -10]
components:
  - Camera: {fieldOfView: 53.13, frontLayers: Hands}
  - Atmosphere: {sky: {color: "#000000"}})");
    }

    // The quad is unlit, so sun and ambient light have no share in its colour. Both arguments are
    // pasted into the description as they are.
    Ref<MeshRenderer> Quad(std::string_view material, std::string_view place = "position: 0") {
        return world.Spawn<MeshRenderer>(
            fmt::format("{{{}, components: [{{MeshRenderer: {{primitive: Quad, material: {{lit: "
                        "false, {}}}}}}}]}}",
                        place, material));
    }

    // Captures anew at each call, so a change shows without running a frame. The point must lie
    // inside the view to have a pixel.
    static Color SeenAt(Vec3 point) {
        const Vec2Int pixel(Camera::Main()->WorldToScreen(point));
        return CaptureScreen().Pixel(pixel.x, pixel.y);
    }

    test::World world{[](Registry& registry) { registry.Add<AxisAid>(); }};
};

TEST_F(WorldDrawing, TheSunLightsWhatFacesItAndCastsShadows) {
    world.Spawn(R"(
components:
  - Atmosphere:
      sky: {type: SkyMaterial, sunElevation: 45, sunAzimuth: 180, sunlight: "#ff0000",
            ambientAbove: "#0000c0", ambientBelow: "#0000c0"}
children:
  - {name: Wall, scale: 10, components: [{MeshRenderer: {primitive: Quad}}]}
  - {name: Block, position: [0, 2, -2], components: [{MeshRenderer: {primitive: Cube}}]})");

    // The sun stands behind the camera, 45 degrees up, so its light falls 1 m for each metre
    // forward: the shadow of the block at [0, 2, -2] lands on the origin, and a point 3 m to the
    // side stays lit.
    EXPECT_GT(SeenAt({3, 0, 0}).r, 0.8f);
    // Only ambient light is left in the shadow: 0xc0 is 0.753, within 0.06 of 0.8.
    EXPECT_THAT(SeenAt(kZero), Shows(Color{0.0f, 0.0f, 0.8f}));
    EXPECT_GT(SeenAt({0, 2, -2.5f}).r, 0.8f) << "the block shadows itself";

    world.Get<MeshRenderer>("Block").SetEnabled(false);
    EXPECT_GT(SeenAt(kZero).r, 0.8f);
}

TEST_F(WorldDrawing, MaterialsMixWithWhatIsBehindThem) {
    Quad("color: '#0000ff'", "position: [0, 0, 1], scale: 4");
    // Each quad is seen against a blue one 1 m behind it. Half red over blue gives (0.5, 0, 0.5),
    // additive red keeps all the blue, and emission adds green to the red. A disc is filled at its
    // centre; a ring is empty there.
    const std::pair<const char*, Color> cases[] = {
        {"color: '#ff0000'", kRed},
        {"color: '#ff000080'", {0.5f, 0.0f, 0.5f}},
        {"color: '#ff0000', blend: Additive", {1.0f, 0.0f, 1.0f}},
        {"color: '#ff0000', emission: '#00ff00'", {1.0f, 1.0f, 0.0f}},
        {"blend: Alpha, texture: {pattern: Disc, color: '#00ff00'}", kGreen},
        {"blend: Alpha, texture: {pattern: Ring}", kBlue},
    };
    for (const auto& [material, expected] : cases) {
        const Ref<MeshRenderer> quad = Quad(material);
        EXPECT_THAT(SeenAt(kZero), Shows(expected)) << material;
        // Goes at once, or the next quad would be drawn together with this one.
        DestroyNow(quad->GetObject());
    }
}

TEST_F(WorldDrawing, NearerThingsCoverFurtherOnesButForTheFrontLayers) {
    Quad("color: '#ff000080'");
    Quad("color: '#00ff0080'", "position: [0, 0, 1]");
    // The nearer quad is spawned first yet must be mixed in last: green over black gives (0, 0.5,
    // 0), then red over that gives (0.5, 0.25, 0). Spawning order would give (0.25, 0.5, 0).
    EXPECT_THAT(SeenAt(kZero), Shows(Color{0.5f, 0.25f, 0.0f}));

    // A negative scale reverses the winding of the triangles, so culling has to allow for it or it
    // drops the visible side.
    Quad("color: '#ffffff'", "position: [0, 0, -1], scale: [-1, 1, 1]");
    EXPECT_THAT(SeenAt(kZero), Shows(kWhite)) << "a mirrored mesh is inside out";

    Quad("color: '#0000ff'", "position: [0, 0, 5], layer: Hands");
    EXPECT_THAT(SeenAt(kZero), Shows(kBlue));
}

TEST_F(WorldDrawing, TheSkyIsAGradientAndFogGrowsWithDistance) {
    Quad("color: '#000000'");
    world.Spawn(R"(
components:
  - Atmosphere:
      sky: {type: SkyMaterial, zenith: "#0000ff", horizon: "#00ff00", nadir: "#ff0000"}
      fog: {enabled: true, color: "#ffffff", startDistance: 5, endDistance: 25})");

    // At 10 m the fog has reached (10 - 5) / (25 - 5) = 0.25 of white over the black quad. The sky
    // beside it takes no fog.
    EXPECT_THAT(SeenAt(kZero), Shows(Color{0.25f, 0.25f, 0.25f}));
    EXPECT_THAT(SeenAt({3, 0, 0}), Shows(kGreen));
    EXPECT_GT(SeenAt({0, 4.8f, 0}).b, 0.8f);
    EXPECT_GT(SeenAt({0, -4.8f, 0}).r, 0.8f);
}

TEST_F(WorldDrawing, SlantedEdgesAreSmoothed) {
    Quad("color: '#ffffff'", "rotation: [0, 0, 20], scale: 5");
    const Picture picture = CaptureScreen();
    const auto isGrey = [](Color32 pixel) { return pixel.r > 30 && pixel.r < 225; };
    // The four sides are 100 pixels long each. Without smoothing every pixel would be black or
    // white and the count zero.
    EXPECT_GT(std::ranges::count_if(picture.Pixels(), isGrey), 200);
}

TEST_F(WorldDrawing, TexturesAndMeshesShowTheirChanges) {
    const Ref<MeshRenderer> quad = Quad("color: '#ffffff'", "scale: 4");
    const Ref<Texture> texture = Texture::Create(2, 2);
    texture->SetWrap(TextureWrap::Clamp);
    quad->OwnMaterial()->texture = texture;
    EXPECT_THAT(SeenAt({-1.5f, 1.5f, 0}), Shows(kWhite));

    texture->SetPixel(0, 1, kRed);
    texture->Upload();
    EXPECT_THAT(SeenAt({-1.5f, 1.5f, 0}), Shows(kRed));
    EXPECT_THAT(SeenAt({-1.5f, -1.5f, 0}), Shows(kWhite));

    const Ref<Mesh> mesh = quad->OwnMesh();
    EXPECT_THAT(SeenAt({3.5f, 0, 0}), Shows(kBlack));
    std::vector<Vec3> vertices = mesh->Data().positions;
    for (Vec3& vertex : vertices) {
        // Doubling moves the quad's edge from 2 m to 4 m, past the point at 3.5.
        vertex *= 2.0f;
    }
    mesh->SetVertices(vertices);
    EXPECT_THAT(SeenAt({3.5f, 0, 0}), Shows(kWhite));
}

TEST_F(WorldDrawing, AFiguresPartsFollowTheirBonesInTheirOwnMaterials) {
    const auto figure = world.Spawn<FigureRenderer>(R"(
components:
  - FigureRenderer:
      material: {lit: false}
      mesh:
        parts:
          - {shape: Box, color: "#ff0000", bone: Left, mirror: X, mirrorBone: Right, mirrorSlot: 1}
children: [{name: Left, position: [-2, 0, 0]}, {name: Right, position: [2, 0, 0]}])");
    // The spawned quad only lends its material. With meshColors at 0 the part's own red stays out
    // of the blue.
    figure->SetSlotMaterial(1, Quad("color: '#0000ff', meshColors: 0")->GetMaterial());
    world.Get<Transform>("Right").SetParent(nullptr);
    world.Get<Transform>("Right").SetPosition({2, 3, 0});

    EXPECT_THAT(SeenAt({-2, 0, 0}), Shows(kRed));
    EXPECT_THAT(SeenAt({2, 3, 0}), Shows(kBlue));

    DestroyNow(Scenes::Find("Right"));
    EXPECT_THAT(SeenAt({2, 3, 0}), Shows(kBlack));
}

TEST_F(WorldDrawing, ParticlesAndLinesOfEveryKindShareOneCall) {
    Quad("color: '#0000ff'", "position: [0, 0, 1], scale: 12");
    CaptureScreen();
    const int before = FrameRenderer::LastStats().drawCalls;
    world.Spawn(R"(
children:
  - position: [-3, 0, 0]
    components: [{ParticleSystem: {burst: 1, size: 2, pattern: Star, colors: ["#ff0000"]}}]
  - position: [3, 0, 0]
    components:
      - ParticleSystem: {burst: 1, size: 2, pattern: Disc, additive: 1, colorOverLife: "#ff0000"}
  - components: [{LineRenderer: {points: [[0, -3, 0], [0, 3, 0]], width: 1, color: "#00ff00"}}])");
    world.RunFrames();

    EXPECT_THAT(SeenAt({-3, 0, 0}), Shows(kRed));
    EXPECT_THAT(SeenAt({3, 0, 0}), Shows(Color{1.0f, 0.0f, 1.0f}));
    EXPECT_THAT(SeenAt({0, 2, 0}), Shows(kGreen));
    EXPECT_EQ(FrameRenderer::LastStats().drawCalls, before + 1);
}

TEST_F(WorldDrawing, CopiesOfAMeshOrAFigureTakeOneCallAPass) {
    CaptureScreen();
    const DrawStats empty = FrameRenderer::LastStats();
    for (const char* renderer : {"MeshRenderer", "FigureRenderer"}) {
        const Ref<Object> group = Object::Create("Group");
        // Stands behind the camera and outside the group, so it is culled and may outlive the
        // group without upsetting the next round.
        const auto first =
            world.Spawn<Renderer>(fmt::format("{{position: [0, 0, -500], components: [{{{}: "
                                              "{{mesh: {{parts: [{{shape: Wedge}}]}}}}}}]}}",
                                              renderer));
        for (int i = 0; i < 300; ++i) {
            const Vec3 position = Vec3(i % 20 - 10, i / 20 - 7, 0) * 0.3f;
            Instantiate(first, position, kNoRotation, group->GetTransform());
        }
        CaptureScreen();

        const DrawStats stats = FrameRenderer::LastStats();
        EXPECT_EQ(stats.drawCalls, empty.drawCalls + 2) << renderer;
        EXPECT_EQ(stats.shadowDrawCalls, 1) << renderer;
        // Two passes draw 300 wedges of 8 triangles: two for the ends and six for the three sides.
        EXPECT_EQ(stats.triangles, empty.triangles + 2 * 300 * 8) << "the one behind is culled";
        DestroyNow(group);
    }
}

TEST_F(WorldDrawing, GizmosShowOverTheWorldOnlyWhenAskedFor) {
    Quad("color: '#ff0000'", "position: [0, 0, -1]");
    world.Spawn("components: [AxisAid]");
    EXPECT_THAT(SeenAt({0, 0.02f, 0}), Shows(kRed));

    Gizmos::SetShown(true);
    EXPECT_THAT(SeenAt({0, 0.02f, 0}), Shows(kGreen));
}

}  // namespace
}  // namespace engine
