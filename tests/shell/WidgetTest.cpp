/*
 * Checks the views, counters and widgets of the shell by what they leave on screen. Each test
 * builds a world of its own, spawns the component from template text, drives it through its public
 * methods and reads back text, fill, angle or which objects are found. Frames pass just where a
 * test runs them, so a check straight after a call shows what the call did by itself. An error
 * that is logged and not taken fails the test when its world is destroyed.
 */
#include <gmock/gmock.h>

#include "engine/core/Errors.h"
#include "engine/input/InputQueue.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "engine/ui/Ui.h"
#include "shell/views/DigitalCounter.h"
#include "shell/views/FallingCounter.h"
#include "shell/views/FillViews.h"
#include "shell/views/FillingBarZones.h"
#include "shell/views/RangeView.h"
#include "shell/widgets/GradientColorize.h"
#include "shell/widgets/Progressbar.h"
#include "shell/widgets/Selection.h"
#include "shell/widgets/SysUtils.h"
#include "shell/widgets/TabGroup.h"
#include "support/World.h"

namespace shell {
namespace {

using engine::Scenes;
using testing::ElementsAre;

// Reads the Text on the view's own object, so a template used with this must list one beside the
// view.
std::string TextOf(const engine::Component& view) {
    return view.GetComponent<engine::Text>()->GetText();
}

// 0.125 and 0.375 are exact in binary, so 12.5 and 37.5 percent are true ties, and they go to the
// even neighbour: 12 and 38. Values outside 0 to 1 are clamped before they are written.
TEST(Views, FractionsAreClampedAndShownAsText) {
    const std::tuple<std::string, float, std::string> cases[] = {
        {"PercentageView", 0.125f, "12%"}, {"PercentageView", 0.375f, "38%"},
        {"PercentageView", -1.0f, "0%"},   {"FloatTextView", 0.25f, "0.25"},
        {"FloatTextView", 1.5f, "1"},
    };
    test::World world;
    for (const auto& [type, value, shown] : cases) {
        // Spawning by the base type FloatView lets one loop serve both kinds of view.
        const auto view =
            world.Spawn<FloatView>("components: [Text, " + type + ": {_textComponent: .}]");
        view->SetValue(value);
        EXPECT_EQ(TextOf(*view), shown);
    }
}

TEST(Views, AnInvertedViewRunsTheOtherWay) {
    test::World world;
    const auto fill = world.Spawn<ImageFillView>(
        "components: [Image, CircleFillView: {reset: true, _invertDirection: true}]");
    // An inverted fill shows 1 - 0.2 = 0.8.
    fill->SetValue(0.2f);
    EXPECT_FLOAT_EQ(fill->FillingImage->FillAmount(), 0.8f);

    const auto needle = world.Spawn<DirectionalFloatView>(
        "{rotation: [0, 0, 100], components: [SemicircleWithArrowView: {_arrow: .}]}");
    // The angle is counted from the template's 100 degrees, with a half turn for the whole range:
    // 100 + 0.25 * 180 = 145. After ChangeDirection the same value gives 100 - 45 = 55, so it does
    // not add to where the needle stood.
    needle->SetValue(0.25f);
    EXPECT_NEAR(needle->GetTransform().LocalEulerAngles().z, 145.0f, 0.01f);
    needle->ChangeDirection();
    needle->SetValue(0.25f);
    EXPECT_NEAR(needle->GetTransform().LocalEulerAngles().z, 55.0f, 0.01f);
}

TEST(Views, ANewGlideDropsTheOneUnderWay) {
    test::World world;
    const auto view =
        world.Spawn<TweenImageFillView>("components: [Image, TweenImageFillView: {reset: true}]");
    std::vector<int> completed;
    view->SetValue(0.0f, 1.0f, [&] { completed.push_back(1); });
    world.Run(0.1);
    // This comes while the first glide is still running. The first callback must then stay silent
    // for good, even though enough time follows for both glides to end.
    view->SetValue(0.5f, [&] { completed.push_back(2); });
    world.Run(1.5);
    EXPECT_THAT(completed, ElementsAre(2));
    // The comparison is exact, so a glide has to finish on its target and not merely near it.
    EXPECT_EQ(view->FillingImage->FillAmount(), 0.5f);
}

TEST(Views, ARangeReportsItsLimit) {
    test::World world;
    const auto view = world.Spawn<RangeView>(R"(
        children: [{name: Done, active: false}]
        components:
          - Text
          - RangeTextView:
              _textComponent: .
              _events: {_onLimitReached: [{on: Done, call: Object.SetActive, with: true}]})");
    view->SetValues(4, 5);
    EXPECT_EQ(TextOf(*view), "4/5");
    // Find gives active objects, so it doubles as the check that the event has not yet switched
    // Done on.
    EXPECT_FALSE(Scenes::Find("Done"));
    view->SetValues(5, 5);
    EXPECT_TRUE(Scenes::Find("Done"));
}

TEST(Counters, ADigitalCounterStepsWithoutOvershootingAndFormats) {
    test::World world;
    const auto spawn = [&](const std::string& fields) {
        return world.Spawn<DigitalCounter>("components: [Text, DigitalCounter: {reset: true, " +
                                           fields + "}]");
    };
    const auto counter = spawn("_step: 3, _format: '0'");
    counter->UpdateValue(10);
    // The first text is read before any frame, so UpdateValue takes the first step itself. From 9
    // a full step would reach 12; the counter stops at 10 and stays there.
    for (const char* shown : {"3", "6", "9", "10", "10"}) {
        EXPECT_EQ(TextOf(*counter), shown);
        world.RunFrames();
    }

    // Without a format the number is padded to six digits. Trimming the zeros of 0 leaves no digit
    // at all, just the postfix.
    const std::tuple<std::string, int, std::string> formats[] = {
        {"Prefix: x", 42, "x000042"},
        {"_trimZeros: true, Postfix: m", 0, "m"},
        {"_format: '#,##0'", -1234567, "-1,234,567"}};
    for (const auto& [fields, value, shown] : formats) {
        const auto formatted = spawn(fields);
        formatted->UpdateValueInstantly(value);
        EXPECT_EQ(TextOf(*formatted), shown);
    }
    EXPECT_THROW(spawn("_step: 0"), engine::DataError);  // It would count for ever.
}

TEST(Counters, AFallingTextOutlivesItsCounterAndThenGoes) {
    test::World world;
    world.Write("Drop", R"(
        components:
          - Text
          - Animator: {controller: {states: {text_fade: {}}}}
          - FallingText: {_text: ., _animator: .})");
    const auto counter = world.Spawn<FallingCounter>(
        "components: [FallingCounter: {Prefix: +, _spawn: {template: $Drop, spawnPoint: .}}]");
    counter->UpdateValue(5);
    // The text may neither go with its counter nor need it for its own removal: it still stands
    // after 0.6 seconds and is gone by 0.8.
    engine::Destroy(counter->GetObject());
    world.Run(0.6);
    EXPECT_EQ(world.Get<engine::Text>("Drop").GetText(), "+5");
    world.Run(0.2);
    EXPECT_FALSE(Scenes::Find("Drop"));
}

TEST(Widgets, AProgressbarIsSetUpOncePerMaximumAndHidesWhenEmpty) {
    test::World world;
    const auto bar = world.Spawn<Progressbar>(R"(
        components: [Progressbar: {bar: Fill, barBg: Back}]
        children: [{name: Back}, {name: Fill, components: [Image]}])");
    const engine::Image& fill = world.Get<engine::Image>("Fill");
    bar->SetupProgressbar(10.0f, -1.0f);
    // The maximum is the same as before, so this call changes nothing; had it counted, the fill
    // would be 0.3 and not 1.
    bar->SetupProgressbar(10.0f, 3.0f);
    EXPECT_EQ(fill.FillAmount(), 1.0f);
    bar->UpdateProgressbar(3.0f);
    EXPECT_FLOAT_EQ(fill.FillAmount(), 0.3f);
    bar->UpdateProgressbar(0.0f);
    // Neither may be found: an empty bar hides its background along with its fill.
    EXPECT_FALSE(Scenes::Find("Fill") || Scenes::Find("Back"));
}

TEST(Widgets, TabsShowOnePanelAtATime) {
    test::World world;
    world.Write("Tab", "components: [UiRect, Image, TabButton]");
    world.Write(
        "Panel",
        "{active: false, components: [TabGroupElement: {_root: {type: TransformRoot, _root: .}}]}");
    // The buttons stand 200 apart, so that a tap can pick out TabB.
    const auto tabs = world.Spawn<TabGroup>(R"(
        components:
          - Canvas
          - TabGroup: {_isCanBeInactive: true, _tabButtons: [TabA, TabB, TabC], _elements: [A, B, C]}
        children:
          - {name: TabA, template: Tab}
          - {name: TabB, template: Tab, components: [UiRect: {offset: [200, 0]}]}
          - {name: TabC, template: Tab, components: [UiRect: {offset: [400, 0]}]}
          - {name: A, template: Panel}
          - {name: B, template: Panel}
          - {name: C, template: Panel})");
    // Joins the names of all the panels that are active, so two open at once would show up as
    // "AB".
    const auto shown = [] {
        std::string names;
        for (const char* name : {"A", "B", "C"}) {
            names += Scenes::Find(name) ? name : "";
        }
        return names;
    };
    EXPECT_EQ(shown(), "");
    // With no tab open, going back starts from the end, at C; going on from C wraps round to A.
    tabs->ShowPreviousTab();
    EXPECT_EQ(shown(), "C");
    tabs->ShowNextTab();
    EXPECT_EQ(shown(), "A");

    tabs->SetEnabled(false);
    tabs->SetEnabled(true);
    EXPECT_EQ(shown(), "A");

    // The first tap opens B. The second closes it again, which _isCanBeInactive allows.
    for (const char* expected : {"B", ""}) {
        engine::InputQueue::Tap(*engine::Ui::ScreenCenter(*Scenes::Find("TabB")));
        world.RunFrames(2);
        EXPECT_EQ(shown(), expected);
    }
}

TEST(Widgets, SelectingAnItemDeselectsTheOneBeforeAndOneWithNoContextWarns) {
    test::World world;
    world.Spawn(R"(
        components: [Main.UI.Main.SelectionContext]
        children: [{name: A, components: [SelectionItem]}, {name: B, components: [SelectionItem]}])");
    std::string steps;
    // The name is a std::string, since "+" cannot be joined to a bare literal, and the handlers
    // copy it because they outlive the loop's variable.
    for (const std::string name : {"A", "B"}) {
        world.Get<SelectionItem>(name).Selected.Add([&, name] { steps += "+" + name; });
        world.Get<SelectionItem>(name).Deselected.Add([&, name] { steps += "-" + name; });
    }
    // The old item is told before the new one: +A, then -A+B. Selecting B again is not ignored but
    // gives -B+B.
    for (const char* name : {"A", "B", "B"}) {
        world.Get<SelectionItem>(name).Select();
    }
    EXPECT_EQ(steps, "+A-A+B-B+B");

    // Throws away earlier warnings, so that the check below sees those of Select alone.
    world.TakeLog(engine::LogLevel::Warning);
    world.Spawn<SelectionItem>("components: [SelectionItem]")->Select();
    EXPECT_THAT(world.TakeLog(engine::LogLevel::Warning),
                testing::ElementsAre("у выбераемого айтема нету контекста"));
}

TEST(Widgets, ZoneLinesAreSpreadEvenlyAndReplaced) {
    test::World world;
    // The template is inactive, yet Find sees the lines below, so the widget has to switch its
    // copies on.
    world.Write("Line", "active: false");
    const auto zones = world.Spawn<FillingBarZones>(R"(
        components: [FillingBarZones: {LeftBoard: Left, RightBoard: Right, lineTemplate: $Line}]
        children: [{name: Left, position: [-200, 5, 0]}, {name: Right, position: [200, 5, 0]}])");
    zones->SetLines(1);
    // Three lines make four zones, each a quarter of the width. The first line stands at -200 +
    // 400 * 0.25 = -100.
    EXPECT_EQ(zones->SetLines(3), 0.25f);
    world.RunFrames();
    // Two boards and three lines: the line from the first call is gone. The count waits for a
    // frame, so that destroyed lines have left the parent.
    EXPECT_EQ(zones->GetTransform().ChildCount(), 5);
    EXPECT_EQ(Scenes::Find("Line")->GetTransform().LocalPosition(), engine::Vec3(-100, 5, 0));

    // A negative number counts as no lines, which leaves one zone of full width and just the two
    // boards.
    EXPECT_EQ(zones->SetLines(-1), 1.0f);
    world.RunFrames();
    EXPECT_EQ(zones->GetTransform().ChildCount(), 2);
}

TEST(Widgets, AGradientPutsEachColourInItsCornerAndTakesItsTextureWithIt) {
    test::World world;
    const auto gradient = world.Spawn<GradientColorize>(R"(
        components:
          - RawImage
          - GradientColorize: {BackgroundRawImage: ., LeftUpColor: [1, 0, 0], RightDownColor: [0, 1, 0]})");
    world.RunFrames();
    const auto texture = gradient->BackgroundRawImage->GetTexture();
    // Rows count upwards, so (0, 1) is the upper left corner and (1, 0) the lower right.
    EXPECT_EQ(texture->Pixel(0, 1), engine::kRed);
    EXPECT_EQ(texture->Pixel(1, 0), engine::kGreen);

    engine::Destroy(gradient);
    world.RunFrames(2);
    // The handle is const and still turns false: it notices that the texture was destroyed and
    // does not keep it alive.
    EXPECT_FALSE(texture);
}

TEST(Widgets, TheBlurFollowsTimeThatRunsWellOffItsPace) {
    test::World world;
    const auto animator = world.Spawn<engine::Animator>(
        "components: [Animator: {controller: {bools: [Start, IsBlur], states: {Rest: {}}}}, "
        "AnimatorBlur]");
    // The blur is on both below and above the normal pace, and 0.95 is near enough to 1 to switch
    // it off. Having that case in the middle shows it going off and coming on again.
    for (const auto& [scale, blurred] : {std::pair(0.85f, true), {0.95f, false}, {1.2f, true}}) {
        engine::Time::SetScale(scale);
        world.RunFrames();
        EXPECT_EQ(animator->GetBool("IsBlur"), blurred) << scale;
    }
    EXPECT_TRUE(animator->GetBool("Start"));
}

TEST(Widgets, LengthsScaleWithTheScreenAndZeroStaysZero) {
    test::World world;
    // Width and height get different ratios, a half and a quarter, so a mix-up of the two would
    // show. They correspond to a target of 1080 by 1920.
    engine::Screen::SetSize({540, 480});
    for (const float length : {0.0f, 100.0f}) {
        EXPECT_EQ(SysUtils::GetFloatValueProportionatelyTargetScreenWidth(length), length / 2);
        EXPECT_EQ(SysUtils::GetFloatValueProportionatelyTargetScreenHeight(length), length / 4);
    }
}

}  // namespace
}  // namespace shell
