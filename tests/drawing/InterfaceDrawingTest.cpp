/*
 * Draws interface elements and checks the colours of the captured picture. Draw builds a canvas
 * from a YAML list, Redraw runs the world and captures the screen, and At and Extent read that
 * stored picture. A change to a live component is therefore not seen by the checks until Redraw is
 * called. The screen of 270 by 480 pixels stands for 1080 by 1920 canvas units, with y upward.
 */
#include <gmock/gmock.h>

#include "engine/core/Geometry.h"
#include "engine/device/Screen.h"
#include "engine/input/InputQueue.h"
#include "engine/render/Capture.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "support/World.h"

namespace engine {
namespace {

MATCHER_P(LooksLike, color, "") {
    *result_listener << arg.r << ", " << arg.g << ", " << arg.b;
    return glm::distance(Vec3(arg.r, arg.g, arg.b), Vec3(color.r, color.g, color.b)) < 0.12f;
}

/// Draws on a black canvas, with positions in canvas units from its centre.
class InterfaceDrawingTest : public testing::Test {
protected:
    static constexpr float kUnitsPerPixel = 4.0f;

    InterfaceDrawingTest() { Screen::SetSize({270, 480}); }

    // `children` follows the colon directly, so it has to start with a line break. The previous
    // canvas goes first, or its elements would still be in the world.
    void Draw(const std::string& children) {
        DestroyNow(_canvas);
        _canvas =
            world.Spawn("components: [Canvas, Image: {color: [0, 0, 0]}]\nchildren:" + children);
        Redraw();
    }

    void Redraw() {
        world.RunFrames();
        _picture = CaptureScreen();
    }

    Color At(float x, float y) const {
        const Vec2Int pixel = Vec2Int(Vec2(x, y) / kUnitsPerPixel) + _picture.Size() / 2;
        return _picture.Pixel(pixel.x, pixel.y);
    }

    /// The box around all that has that colour.
    Rect Extent(Color color) const {
        // The box starts inside out, so the first match sets both corners, and without a match it
        // is returned that way. The upper corner is the last matching sample, one pixel short of
        // the edge: a span from -200 to 200 gives 196.
        Rect box{Vec2(1e6f), Vec2(-1e6f)};
        for (float y = -960; y < 960; y += kUnitsPerPixel) {
            for (float x = -540; x < 540; x += kUnitsPerPixel) {
                const Color seen = At(x, y) - color;
                if (glm::length(Vec3(seen.r, seen.g, seen.b)) < 0.3f) {
                    box = {glm::min(box.min, {x, y}), glm::max(box.max, {x, y})};
                }
            }
        }
        return box;
    }

    test::World world;

private:
    Ref<Object> _canvas;
    Picture _picture;
};

// The rect reaches 200 each way, and each pair of points lies on either side of the expected edge.
// A quarter from the left ends at x = -100, between -120 and -80. Radial360 turns clockwise from
// the top, so an eighth ends at 45 degrees. Radial180 turns about the middle of the bottom edge,
// starting at the left, where a quarter is 45 degrees too.
TEST_F(InterfaceDrawingTest, FillsShowTheirShare) {
    const struct {
        const char* fields;
        Vec2 filled;
        Vec2 empty;
    } cases[] = {
        {"fill: Horizontal, fillAmount: 0.25", {-120, 0}, {-80, 0}},
        {"fill: Vertical, fillAmount: 0.25, fillReversed: true", {0, 120}, {0, 80}},
        {"fill: Radial360, fillAmount: 0.125", {60, 120}, {120, 60}},
        {"fill: Radial360, fillAmount: 0.75", {-100, -20}, {-100, 20}},
        {"fill: Radial360, fillAmount: 0.25, fillReversed: true", {-100, 100}, {100, 100}},
        {"fill: Radial180, fillAmount: 0.25", {-150, -100}, {-100, -50}},
    };
    for (const auto& [fields, filled, empty] : cases) {
        Draw(fmt::format("\n- components: [UiRect: {{size: 400}}, Image: {{{}}}]", fields));
        EXPECT_THAT(At(filled.x, filled.y), LooksLike(kWhite)) << fields;
        EXPECT_THAT(At(empty.x, empty.y), LooksLike(kBlack)) << fields;
    }
}

TEST_F(InterfaceDrawingTest, PanelsAreRoundedClippedAndFadedInOneDrawCall) {
    Draw(R"(
- components: [UiRect: {size: 400, offset: [0, 600]}, ClipRect]
  children: [components: [UiRect: {size: 1000}, Image: {color: [0, 1, 0]}]]
- components:
    - UiRect: {size: [400, 600]}
    - Image: {color: [1, 0, 0], bottomColor: [0, 0, 1], radius: 150, border: 20, borderColor: [1, 1, 1]}
- components: [UiRect: {offset: [0, -600]}, CanvasGroup: {alpha: 0.5}]
  children: [components: [Image], {position: [300, 0, 0], components: [Text: {text: a}]}]
)");
    // The clip of 400 around y = 600 leaves 400 to 800 of the child's 1000.
    EXPECT_EQ(Extent(kGreen), (Rect{{-200, 400}, {196, 796}}));
    EXPECT_THAT(At(190, 290), LooksLike(kBlack));
    EXPECT_THAT(At(190, 0), LooksLike(kWhite));
    EXPECT_THAT(At(0, 270), LooksLike(kRed));
    EXPECT_THAT(At(0, 0), LooksLike(Lerp(kRed, kBlue, 0.5f)));
    EXPECT_THAT(At(0, -600), LooksLike(kWhite * 0.5f));

    // Clipping, gradient, fading and text all share this one call, so an element that needs its
    // own breaks the check.
    EXPECT_EQ(FrameRenderer::LastStats().drawCalls, 1);
}

TEST_F(InterfaceDrawingTest, ASlicedSpriteStretchesOnlyItsMiddle) {
    Draw("\n- {name: Sliced, components: [UiRect: {size: 800}, Image]}");
    Picture framed({30, 30}, kRed);
    for (int texel = 0; texel < 100; ++texel) {
        framed.SetPixel(10 + texel % 10, 10 + texel / 10, kBlue);
    }
    const Ref<Texture> texture = Texture::Create(30, 30);
    texture->SetPicture(framed);
    const Ref<Sprite> sprite = Sprite::Create(texture, {}, {});
    // A border of 10 texels at 0.1 texels a unit is 100 units wide, so the middle spans -300 to
    // 300. An even stretch would end the blue near 133 and leave (240, -240) red.
    sprite->border = Vec4(10.0f);
    sprite->texelsPerUnit = 0.1f;
    world.Get<Image>("Sliced").SetSprite(sprite);
    Redraw();
    EXPECT_THAT(At(240, -240), LooksLike(kBlue));
    EXPECT_THAT(At(340, 0), LooksLike(kRed));
    EXPECT_THAT(At(0, -340), LooksLike(kRed));
}

TEST_F(InterfaceDrawingTest, AButtonShrinksWhilePressedAndGreysWhileDisabled) {
    Draw("\n- {name: Go, components: [UiRect: {size: 800}, Image: {color: [1, 0, 0]}, Button]}");
    EXPECT_THAT(At(390, 0), LooksLike(kRed));

    InputQueue::TouchDown(0, Vec2(Screen::Size()) * 0.5f);
    Redraw();
    EXPECT_THAT(At(390, 0), LooksLike(kBlack));
    EXPECT_GT(At(350, 0).r, 0.7f);

    // The touch is still down here, yet the button must be back at full size, with its red turned
    // to grey.
    world.Get<Button>("Go").SetInteractable(false);
    Redraw();
    EXPECT_THAT(At(390, 0), LooksLike(kWhite * 0.27f));
}

TEST_F(InterfaceDrawingTest, TextIsOutlinedAlignedWrappedAndKeptInItsRect) {
    const auto draw = [this](std::string_view fields) {
        Draw(fmt::format(R"(
- components:
    - UiRect: {{size: [800, 600]}}
    - Text: {{size: 200, outlineColor: [1, 0, 0], {}}}
)",
                         fields));
        return Extent(kWhite);
    };
    const Rect word = draw("text: НЕТ, align: Left, outline: 20");
    EXPECT_NEAR(word.min.x, -380, 20);
    EXPECT_NEAR(word.Center().y, 0, 10);
    EXPECT_NEAR(word.Size().y, 164, 12);
    // This reads the same drawing as word, so it has to come before the next draw. An outline of
    // 20 adds that much above and below, 40 in all.
    EXPECT_NEAR(Extent(kRed).Size().y, word.Size().y + 40, 9);

    EXPECT_NEAR(draw("text: НЕТ НЕТ, wrap: true").Size().y, word.Size().y + 250, 9);
    // Without wrapping, three words are too wide and shrink to about 760, which is 800 less 20 at
    // each side.
    const Rect shrunk = draw("text: НЕТ НЕТ НЕТ");
    EXPECT_NEAR(shrunk.Size().x, 760, 40);
    EXPECT_LT(shrunk.Size().y, word.Size().y);
}

TEST_F(InterfaceDrawingTest, TextSurvivesAFullAtlas) {
    Draw("\n- {name: Raw, components: [RawImage]}\n- components: [Text: {text: H, size: 200}]");
    const Ref<Texture> texture = Texture::Create(500, 500);
    world.Get<RawImage>("Raw").SetTexture(texture);
    // Each upload takes new room.
    for (int upload = 0; upload < 20; ++upload) {
        // The colours alternate so that a picture left from the last upload is noticed. Twenty
        // uploads of 500 by 500 come to 5 million texels, and the letter must keep its height
        // throughout.
        const Color color = upload % 2 == 0 ? kRed : kBlue;
        texture->SetPicture(Picture({500, 500}, color));
        Redraw();
        ASSERT_THAT(At(400, 400), LooksLike(color));
        ASSERT_NEAR(Extent(kWhite).Size().y, 164, 12);
    }
}

TEST_F(InterfaceDrawingTest, AWorldCanvasFacesAlongItsObject) {
    world.Spawn("{position: [0, 0, -5], components: [Camera]}");
    // Seen from the camera at z = -5, the red half must be on the left; a canvas facing the other
    // way would show the halves swapped.
    world.Spawn(R"(
scale: 0.01
components: [Canvas: {space: World}, UiRect: {size: 200}, Image: {color: [0, 0, 1]}]
children: [components: [Image: {color: [1, 0, 0], fill: Horizontal, fillAmount: 0.5}]]
)");
    Redraw();
    EXPECT_THAT(At(-150, 0), LooksLike(kRed));
    EXPECT_THAT(At(150, 0), LooksLike(kBlue));
}

TEST_F(InterfaceDrawingTest, AWallHidesAWorldCanvasUnlessThatIsNotOccluded) {
    world.Spawn("{position: [0, 0, -5], components: [Camera]}");
    world.Spawn(R"(
position: [0, 0, -2]
components: [MeshRenderer: {primitive: Quad, material: {color: [0, 1, 0], lit: false}}]
)");
    // The first canvas stays in the world during the second round, so the occluded case has to
    // come first. In the other order, the white canvas would still cover the wall when green is
    // expected.
    for (const bool occluded : {true, false}) {
        world.Spawn(fmt::format(
            "{{scale: 0.01, components: [Canvas: {{space: World, occluded: {}}}, UiRect, Image]}}",
            occluded));
        Redraw();
        EXPECT_THAT(At(0, 0), LooksLike(occluded ? kGreen : kWhite));
    }
}

}  // namespace
}  // namespace engine
