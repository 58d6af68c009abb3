/*
 * Queues raw touch, mouse and key events, runs frames of a test world, and checks what Input
 * reports after them. Events take effect when a frame runs, and a press and its release queued
 * together are spread over several frames so that neither is lost. Watch turns a run of frames
 * into text; state read directly from Input afterwards belongs to the last frame run.
 */
#include <gmock/gmock.h>

#include "engine/input/Input.h"
#include "engine/input/InputQueue.h"
#include "support/World.h"

namespace engine {
namespace {

using testing::ElementsAre;

class InputTest : public testing::Test {
protected:
    /// For each frame: the touches as "id phase x", then the primary button and its x.
    std::vector<std::string> Watch(int frames) {
        // The order must match the values of the touch phase, which serves as the index.
        constexpr std::array kPhases{"began", "moved", "still", "ended", "canceled"};
        std::vector<std::string> seen(frames);
        for (std::string& frame : seen) {
            world.RunFrames();
            for (const Touch& touch : Input::Touches()) {
                frame += fmt::format("{} {} {}, ", touch.fingerId,
                                     kPhases[static_cast<int>(touch.phase)], touch.position.x);
            }
            const char* button = Input::IsMousePressed()    ? "pressed"
                                 : Input::IsMouseHeld()     ? "held"
                                 : Input::IsMouseReleased() ? "released"
                                                            : "up";
            frame += fmt::format("{} {}", button, Input::MousePosition().x);
        }
        return seen;
    }

    test::World world;
};

TEST_F(InputTest, TapsFasterThanAFrameAreEachSeenWhereTheyHappened) {
    InputQueue::TouchDown(0, {10, 0});
    InputQueue::TouchMove(0, {15, 0});
    InputQueue::TouchUp(0);
    // The tap waits until the first touch has ended. The earlier move gets no frame of its own and
    // shows in the place of the release, 15.
    InputQueue::Tap({20, 0});
    EXPECT_THAT(Watch(5),
                ElementsAre("0 began 10, pressed 10", "0 ended 15, released 15",
                            "0 began 20, pressed 20", "0 ended 20, released 20", "up 20"));
}

TEST_F(InputTest, OnlyTheFirstFingerWorksThePrimaryButton) {
    InputQueue::TouchDown(0, {10, 0});
    InputQueue::TouchDown(1, {50, 0});
    InputQueue::TouchMove(1, {60, 0});
    EXPECT_THAT(Watch(2), ElementsAre("0 began 10, 1 began 50, pressed 10",
                                      "0 still 10, 1 moved 60, held 10"));
    EXPECT_EQ(Input::Touches()[1].delta, Vec2(10, 0));
    EXPECT_EQ(Input::Pointers().size(), 2u);

    // The second finger does not inherit the button: it stays down, yet the button goes up and
    // keeps the first finger's place.
    InputQueue::TouchUp(0);
    EXPECT_THAT(Watch(2), ElementsAre("0 ended 10, 1 still 60, released 10", "1 still 60, up 10"));
}

TEST_F(InputTest, AClickIsOnePointerAndNoTouch) {
    InputQueue::MouseMove({30, 0});
    InputQueue::MouseDown();
    InputQueue::MouseUp();
    // This move waits behind the release, so the click is still released at 30 and the pointer
    // reaches 90 one frame later.
    InputQueue::MouseMove({90, 0});
    EXPECT_THAT(Watch(1), ElementsAre("pressed 30"));
    ASSERT_EQ(Input::Pointers().size(), 1u);
    EXPECT_EQ(Input::Pointers()[0].position.x, 30);
    EXPECT_THAT(Watch(2), ElementsAre("released 30", "up 90"));
    EXPECT_TRUE(Input::Pointers().empty());
}

TEST_F(InputTest, WithoutMultiTouchASecondFingerIsNeverReported) {
    Input::SetMultiTouchEnabled(false);
    InputQueue::TouchDown(0, {10, 0});
    InputQueue::TouchDown(1, {50, 0});
    InputQueue::TouchUp(0);
    // Finger 1 stays unreported even after finger 0 has gone, because its touch began while
    // another was down.
    InputQueue::TouchMove(1, {60, 0});
    InputQueue::TouchUp(1);
    EXPECT_THAT(Watch(3),
                ElementsAre("0 began 10, pressed 10", "0 ended 10, released 10", "up 10"));
}

TEST_F(InputTest, LosingTheFocusLetsGoOfEverything) {
    InputQueue::TouchDown(0, {10, 0});
    InputQueue::KeyDown(Key::Space);
    // The press queued before is still seen for one frame; the touch then ends as canceled, not as
    // ended.
    InputQueue::ReleaseAll();
    EXPECT_THAT(Watch(2), ElementsAre("0 began 10, pressed 10", "0 canceled 10, released 10"));
    EXPECT_TRUE(Input::IsKeyReleased(Key::Space));
}

TEST_F(InputTest, ARepeatingKeyTypesButIsPressedOnce) {
    InputQueue::KeyDown(Key::Backspace);
    world.RunFrames();
    EXPECT_TRUE(Input::IsKeyPressed(Key::Backspace));

    InputQueue::Text("я");
    // A second KeyDown without a KeyUp is a repeat. It comes one frame after the text queued
    // before it, which keeps the order of typing.
    InputQueue::KeyDown(Key::Backspace);
    world.RunFrames();
    EXPECT_EQ(Input::TypedText(), "я");
    EXPECT_FALSE(Input::IsKeyTyped(Key::Backspace));
    world.RunFrames();
    EXPECT_TRUE(Input::IsKeyTyped(Key::Backspace));
    EXPECT_FALSE(Input::IsKeyPressed(Key::Backspace));
}

TEST_F(InputTest, ANamedButtonSpansAllItsBindings) {
    InputQueue::KeyDown(Key::LeftControl);
    world.RunFrames();
    EXPECT_TRUE(Input::IsButtonPressed("Fire"));

    // The mouse button takes over in the same frame as the key goes up, so the button as a whole
    // stays held and reports no edge.
    InputQueue::MouseDown();
    InputQueue::KeyUp(Key::LeftControl);
    world.RunFrames();
    EXPECT_FALSE(Input::IsButtonPressed("Fire") || Input::IsButtonReleased("Fire"));

    InputQueue::MouseUp();
    world.RunFrames();
    EXPECT_TRUE(Input::IsButtonReleased("Fire"));
    EXPECT_THROW(Input::IsButtonHeld("Dance"), std::invalid_argument);
}

}  // namespace
}  // namespace engine
