/*
 * Builds small canvases from data, feeds touches, mouse moves and keys into the input queue, and
 * checks what the widgets report. Queued input takes effect as frames run, so the fixture's
 * helpers run some after each gesture. Screen positions are pixels with y upwards, so 1920 is the
 * top edge at the reference size. The expected numbers build on two layout rules: a plain UiRect
 * is 100 by 100 and centred, and an object without one fills its parent.
 */
#include <gmock/gmock.h>

#include "engine/device/Screen.h"
#include "engine/input/InputQueue.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/PagedView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/Ui.h"
#include "support/World.h"

namespace engine {
namespace {

using testing::ElementsAre;

// Takes Vec2 and Vec3 alike by dropping z.
MATCHER_P2(IsAt, x, y, "") {
    *result_listener << "at " << arg.x << ", " << arg.y;
    return glm::distance(Vec2(arg), Vec2(x, y)) < 0.01f;
}

// Notes events as words, so one string shows both which came and in what order.
class PointerLog : public Component, public PointerListener {
public:
    void OnPointerEnter(const PointerEvent&) override { heard += "enter "; }
    void OnPointerExit(const PointerEvent&) override { heard += "exit "; }
    void OnPointerDown(const PointerEvent&) override { heard += "down "; }
    void OnPointerUp(const PointerEvent&) override { heard += "up "; }
    void OnPointerClick(const PointerEvent&) override { heard += "click "; }

    std::string heard;
};

/// A screen canvas at the reference size, so that a unit is a pixel.
class UiTest : public testing::Test {
protected:
    // The child list is pasted straight after its key, so it has to begin with a line break.
    Canvas& Show(const std::string& children) {
        Screen::SetSize({1080, 1920});
        const Ref<Canvas> canvas =
            world.Spawn<Canvas>("components: [Canvas]\nchildren:" + children);
        world.RunFrames();
        return *canvas;
    }

    static Vec2 CenterOf(std::string_view path) {
        return Ui::ScreenCenter(*Scenes::Find(path)).value();
    }

    void Tap(Vec2 position) {
        InputQueue::Tap(position);
        world.RunFrames(3);
    }

    // Leaves the finger down for the caller to release. The frame before the move lets the press
    // land at the start.
    void Hold(Vec2 from, Vec2 to) {
        InputQueue::TouchDown(0, from);
        world.RunFrames();
        InputQueue::TouchMove(0, to);
        world.RunFrames();
    }

    void Drag(Vec2 from, Vec2 to) {
        Hold(from, to);
        InputQueue::TouchUp(0);
        world.RunFrames(2);
    }

    test::World world{[](Registry& registry) { registry.Add<PointerLog>(); }};
};

TEST_F(UiTest, AnchorsFollowTheScreenFromWideToTall) {
    Show(R"(
- {name: Corner, components: [UiRect: {anchor: TopRight, size: [200, 100], margin: 20}]}
- {name: Half, components: [UiRect: {anchor: Stretch, region: [0.5, 0, 1, 1], pivot: 0}]}
)");
    // The scale is the smaller of width / 1080 and height / 1920: 720 x 960 gives 0.67 and 0.5,
    // hence 0.5.
    const struct {
        Vec2Int screen;
        float scale;
    } screens[] = {{{540, 960}, 0.5f}, {{720, 960}, 0.5f}, {{270, 630}, 0.25f}};
    for (const auto& [screen, scale] : screens) {
        Screen::SetSize(screen);
        world.RunFrames();
        // Margin 20 plus half of 200 x 100 puts the centre 120 from the right and 70 from the top.
        EXPECT_THAT(world.Get<Transform>("Corner").Position(),
                    IsAt(screen.x - 120 * scale, screen.y - 70 * scale));
        EXPECT_THAT(CenterOf("Half"), IsAt(screen.x * 0.75f, screen.y * 0.5f));
        EXPECT_THAT(world.Get<UiRect>("Half").Size() * scale, IsAt(screen.x * 0.5f, screen.y));
    }
}

TEST_F(UiTest, AMovedTransformKeepsItsShiftThroughLayoutsAndCopies) {
    Show("\n- {name: Bar, position: [5, 0, 0], components: [UiRect: {anchor: Top}]}");
    Transform& bar = world.Get<Transform>("Bar");
    bar.SetLocalPosition(bar.LocalPosition() + Vec3(0, -300, 0));
    const Ref<Transform> copy = Instantiate(Ref(bar), bar.Parent());
    Screen::SetSize({1080, 2400});
    world.RunFrames();
    // 2400 - 50 - 300 = 2050 and 540 + 5 = 545: the shift set in code outlives the resize like the
    // one from data.
    EXPECT_THAT(bar.Position(), IsAt(545, 2050));
    EXPECT_THAT(copy->Position(), IsAt(545, 2050));
}

TEST_F(UiTest, AGridPlacesItsActiveChildrenAndClosesGaps) {
    Show(R"(
- components: [Grid: {columns: 2, spacing: [10, 20], align: TopLeft}]
  children:
    - {name: Backdrop, components: [Image]}
    - {name: A, components: [UiRect]}
    - {name: B, components: [UiRect]}
    - {name: C, components: [UiRect]}
)");
    // Backdrop has no UiRect and takes no cell, so B is at 50 + 100 + 10 = 160 and C at 1870 - 100
    // - 20 = 1750.
    EXPECT_THAT(CenterOf("B"), IsAt(160, 1870));
    EXPECT_THAT(CenterOf("C"), IsAt(50, 1750));
    Scenes::Find("A")->SetActive(false);
    // No frame has run, so asking for the centre must bring the layout up to date.
    EXPECT_THAT(CenterOf("C"), IsAt(160, 1870));
}

TEST_F(UiTest, OnlyAChangeLaysOutAgain) {
    const Canvas& canvas = Show(R"(
- components: [Row]
  children:
    - {name: Icon, components: [UiRect, Image]}
    - {name: Price, components: [UiRect: {fitText: true}, Text: {text: "1"}]}
- {name: Clock, components: [Text]}
)");
    const int layouts = canvas.LayoutCount();
    const float iconX = CenterOf("Icon").x;
    // None of these moves a neighbour: Clock stands outside the row, Price keeps its text, and
    // scale does not count.
    world.Get<Text>("Clock").SetText("12:00");
    world.Get<Text>("Price").SetText("1");
    world.Get<Transform>("Icon").SetLocalScale(Vec3(2.0f));
    world.RunFrames(10);
    EXPECT_EQ(canvas.LayoutCount(), layouts);

    world.Get<Text>("Price").SetText("1000");
    world.RunFrames(10);
    EXPECT_EQ(canvas.LayoutCount(), layouts + 1);
    EXPECT_LT(CenterOf("Icon").x, iconX - 20);
    EXPECT_EQ(Ui::ShownText(canvas.GetObject()), "1000");
}

TEST_F(UiTest, AButtonIsClickedOnlyWhenATouchCanReachIt) {
    // The last child lies in front and covers the screen. Text lets touches through, an Image
    // stops them even at alpha 0, and blocksRaycasts: false or a lower canvas order opens the way.
    // The button stands 300 off centre, outside a parent of 100 x 100, which matters only once a
    // ClipRect cuts it off.
    const struct {
        const char* buttonFields;
        const char* parent;
        const char* inFront;
        bool clicked;
    } cases[] = {
        {"", "", "Text", true},
        {"", "", "Image", false},
        {"", "", "Image: {blocksRaycasts: false}", true},
        {"", "", "Image, CanvasGroup: {alpha: 0}", false},
        {"", "", "Image, CanvasGroup: {blocksRaycasts: false}", true},
        {"", "", "Image, Canvas: {order: -1}", true},
        {"", "CanvasGroup: {blocksRaycasts: false}", "", false},
        {"", "UiRect", "", true},
        {"", "UiRect, ClipRect", "", false},
        {"interactable: false", "", "", false},
    };
    for (const auto& [buttonFields, parent, inFront, clicked] : cases) {
        const std::string children = fmt::format(R"(
- components: [{}]
  children:
    - name: Go
      components: [UiRect: {{offset: [300, 0]}}, Button: {{{}}}]
      children: [components: [Image]]
- components: [{}]
)",
                                                 parent, buttonFields, inFront);
        SCOPED_TRACE(children);
        const Canvas& canvas = Show(children);
        int clicks = 0;
        world.Get<Button>("Go").OnClick.Add([&clicks] { ++clicks; });
        EXPECT_EQ(Ui::IsReachable(*Scenes::Find("Go")), clicked);
        Tap(CenterOf("Go"));
        EXPECT_EQ(clicks, clicked ? 1 : 0);
        // The next case spawns another Go, and the lookup by name must not find this one.
        DestroyNow(canvas.GetObject());
    }
}

TEST_F(UiTest, APressIsAClickOnlyWhenItEndsWhereItBegan) {
    Show("\n- {name: Pad, components: [UiRect, PointerLog]}");
    std::string& heard = world.Get<PointerLog>("Pad").heard;
    Tap({540, 960});
    // A touch does not hover, so lifting it also brings the exit.
    EXPECT_EQ(std::exchange(heard, ""), "enter down up click exit ");
    Drag({540, 960}, {100, 100});
    EXPECT_EQ(std::exchange(heard, ""), "enter down exit up ");
    Hold({540, 960}, {540, 960});
    // Ends the press without a click, though the finger never left the pad.
    InputQueue::ReleaseAll();
    world.RunFrames(2);
    EXPECT_EQ(std::exchange(heard, ""), "enter down up exit ");
    InputQueue::MouseMove({550, 950});
    world.RunFrames(2);
    EXPECT_EQ(heard, "enter ");
}

TEST_F(UiTest, AButtonMayDestroyItsOwnCanvas) {
    const Ref<Canvas> canvas = Show("\n- {name: Go, components: [Button, PointerLog]}");
    // Destroys the canvas while the click is still being handled, on an object that carries a
    // second listener.
    world.Get<Button>("Go").OnClick.Add([canvas] { DestroyNow(canvas->GetObject()); });
    Tap({540, 960});
    EXPECT_FALSE(canvas);
}

TEST_F(UiTest, AWorldCanvasIsTouchedThroughTheCamera) {
    world.Spawn("{position: [0, 0, -5], components: [Camera]}");
    const Ref<Toggle> toggle = world.Spawn<Toggle>(R"(
position: [1, 1, 0]
rotation: [0, 30, 0]
scale: 0.005
components: [Canvas: {space: World}, UiRect, Toggle]
)");
    // The centre of the view looks along x 0, while the toggle, half a unit wide at this scale, is
    // at 1.
    Tap(Vec2(Screen::Size()) * 0.5f);
    EXPECT_FALSE(toggle->IsOn());
    Tap(Ui::ScreenCenter(toggle->GetObject()).value());
    EXPECT_TRUE(toggle->IsOn());
}

TEST_F(UiTest, ASwipeTurnsThePageInsteadOfClicking) {
    Show(R"(
- name: View
  components: [PagedView: {content: .}, ClipRect]
  children:
    - {name: First, components: [PointerLog]}
    - {name: Second, components: [UiRect]}
- components: [UiRect: {anchor: Bottom}, Row, PageToggles: {view: ../View}]
  children:
    - {name: Dot1, components: [UiRect, Toggle]}
    - {name: Dot2, components: [UiRect, Toggle]}
)");
    const PagedView& view = world.Get<PagedView>("View");
    // 40 pixels are enough to lose the click but too few to turn the page.
    Drag({800, 960}, {760, 960});
    EXPECT_EQ(view.CurrentPage(), 0);
    EXPECT_THAT(world.Get<PointerLog>("First").heard, testing::Not(testing::HasSubstr("click")));

    // The second swipe starts on the last page and must settle back on it.
    for (int swipe = 0; swipe < 2; ++swipe) {
        Drag({800, 960}, {500, 960});
        world.Run(1.0);
        EXPECT_THAT(CenterOf("Second"), IsAt(540, 960));
        EXPECT_TRUE(world.Get<Toggle>("Dot2").IsOn());
    }
    // Tapping the dot of the page already shown must not switch it off.
    for (int click = 0; click < 2; ++click) {
        Tap(CenterOf("Dot1"));
        EXPECT_EQ(view.CurrentPage(), 0);
        EXPECT_TRUE(world.Get<Toggle>("Dot1").IsOn());
        EXPECT_FALSE(world.Get<Toggle>("Dot2").IsOn());
    }
}

TEST_F(UiTest, HandlesFollowTheFinger) {
    Show(R"(
- name: Bar
  components:
    - UiRect: {anchor: Top, size: [500, 100]}
    - Scrollbar: {handle: Grip, handleShare: 0.2}
  children: [{name: Grip, components: [UiRect: {anchor: Stretch}]}]
- {name: Stick, components: [UiRect, Joystick: {radius: 100}]}
)");
    // The handle takes 0.2 of 500, so its centre travels 400 pixels from 340 to 740, and 640 is
    // 300 / 400 of the way. The finger's drop to 1500 is ignored.
    Drag({540, 1870}, {640, 1500});
    EXPECT_FLOAT_EQ(world.Get<Scrollbar>("Bar").Value(), 0.75f);
    EXPECT_THAT(CenterOf("Grip"), IsAt(640, 1870));

    Hold({540, 960}, {840, 560});
    // The pull of (300, -400) is 500 long, beyond the radius, so it is cut to length 1.
    EXPECT_THAT(world.Get<Joystick>("Stick").Direction(), IsAt(0.6f, -0.8f));
    InputQueue::TouchUp(0);
    world.RunFrames();
    EXPECT_THAT(world.Get<Joystick>("Stick").Direction(), IsAt(0, 0));
}

TEST_F(UiTest, AnInputFieldSubmitsWholeCharactersAndTellsACancelApart) {
    Show("\n- {name: Name, components: [UiRect, InputField]}");
    InputField& field = world.Get<InputField>("Name");
    std::vector<std::string> submitted;
    field.OnSubmit.Add([&](const std::string& text) {
        submitted.push_back(text + (field.WasCanceled() ? " canceled" : ""));
    });
    // Each letter takes two bytes in UTF-8, and Backspace must remove both. The second round
    // yields the same two letters, so typing after a new tap replaces the old text. Escape submits
    // too, and only WasCanceled tells it from Return.
    for (const Key ending : {Key::Return, Key::Escape}) {
        Tap({540, 960});
        InputQueue::Text("лёд");
        world.RunFrames();
        InputQueue::KeyStroke(Key::Backspace);
        InputQueue::KeyStroke(ending);
        world.RunFrames(4);
    }
    EXPECT_THAT(submitted, ElementsAre("лё", "лё canceled"));
}

}  // namespace
}  // namespace engine
