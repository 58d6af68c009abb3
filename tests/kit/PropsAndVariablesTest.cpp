/*
 * Exercises small scene components and shared value assets. Each is spawned from text or written
 * to the store, the world is stepped, and the resulting pose, flag or number is read back. What
 * happens at loading, in the first frame and after a restart is told apart by where the frames are
 * run.
 */
#include "engine/core/Errors.h"
#include "engine/data/Assets.h"
#include "engine/input/InputQueue.h"
#include "engine/render/Camera.h"
#include "kit/PropsFixture.h"
#include "kit/behaviours/GameVariables.h"
#include "kit/looks/Billboards.h"

namespace kit {
namespace {

using engine::Assets;
using engine::Object;
using engine::Ref;
using engine::Scenes;

class PropsAndVariablesTest : public PropsFixture {};

TEST_F(PropsAndVariablesTest, ARotatorTurnsAboutTheWorldsAxesBySoMuchAFrame) {
    // Rolled on its side, its own y lies along the world's x, so a turn about that would tilt it.
    struct Rate {
        int framesPerSecond;
        float x, z;  // Of its forward after one second.
    };
    // The turn is 1.5 degrees a frame whatever the frame's length: 30 frames give 45 degrees, 60
    // give 90. A y of 0 in the forward shows that it did not tilt.
    for (const auto [framesPerSecond, x, z] : {Rate{30, 0.7071f, 0.7071f}, Rate{60, 1.0f, 0.0f}}) {
        world.SetFrameRate(framesPerSecond);
        const Ref<Object> turner = world.Spawn(
            "rotation: [0, 0, 90]\ncomponents: [rotate: {XSpeed: 0, YSpeed: 1.5, ZSpeed: 0}]");
        world.Run(1.0);
        EXPECT_THAT(turner->GetTransform().Forward(), IsAt(x, 0, z)) << framesPerSecond;
        engine::DestroyNow(turner);
    }
}

TEST_F(PropsAndVariablesTest, ACameraRendersDepthFromItsFirstFrame) {
    const auto camera = world.Spawn<engine::Camera>("components: [Camera, DepthTexture]");
    EXPECT_FALSE(camera->RendersDepthTexture());
    world.RunFrames(1);
    EXPECT_TRUE(camera->RendersDepthTexture());
}

TEST_F(PropsAndVariablesTest, AKeyListenerIsPlacedWithItsKeyAndCallsButReadsNoInput) {
    world.Spawn(
        "components: [CallRecorder, KeyListener: {_key: Space, _onPressed: [{call: "
        "CallRecorder.Say, with: pressed}]}]");
    engine::InputQueue::KeyStroke(engine::Key::Space);
    world.RunFrames(3);
    EXPECT_EQ(test::CallRecorder::Take(), "");
    // An unknown key name is refused while the object is loaded, before any frame.
    EXPECT_THROW(world.Spawn("components: [KeyListener: {_key: Spacebar}]"), engine::DataError);
}

TEST_F(PropsAndVariablesTest, AVariableIsOneValueForAllWhoLoadItAndIsNotSaved) {
    world.Write("Shared/Score", "{type: IntVariable, Value: 3}");
    world.Write("Shared/Speed", "{type: FloatVariable, Value: 1.5}");
    // The changed object is not kept here. The later loads see 7 and 2.5 only because they return
    // the same object.
    Assets::Load<IntVariable>("Shared/Score")->Value = 7;
    Assets::Load<FloatVariable>("Shared/Speed")->Value = 2.5f;
    EXPECT_EQ(Assets::Load<IntVariable>("Shared/Score")->Value, 7);
    EXPECT_EQ(Assets::Load<FloatVariable>("Shared/Speed")->Value, 2.5f);

    // A restart drops the loaded objects, so the next load reads the written 3 and 1.5 again.
    world.Restart();
    EXPECT_EQ(Assets::Load<IntVariable>("Shared/Score")->Value, 3);
    EXPECT_EQ(Assets::Load<FloatVariable>("Shared/Speed")->Value, 1.5f);
}

TEST_F(PropsAndVariablesTest, ATagRestsWhileOutOfViewAndCatchesUpOnceSeen) {
    world.Spawn("template: Props/Yard");
    const Ref<Object> owner = world.Spawn(R"(
children:
  - name: Tag
    components:
      - Canvas: {space: World}
      - UIBillboard: {_canvas: .}
      - MeshRenderer: {primitive: Cube})");
    auto& tag = world.Get<UIBillboard>("Tag");
    world.RunFrames(1);
    EXPECT_TRUE(tag.IsEnabled());

    // Off to the side: the tag follows until it is out of view, and then stays there, since it
    // hangs from the camera.
    owner->GetTransform().SetPosition({30, 0, 10});
    world.RunFrames(1);
    EXPECT_FALSE(tag.IsEnabled());
    owner->GetTransform().SetPosition({0, 0, 5});
    world.RunFrames(2);
    EXPECT_FALSE(tag.IsEnabled());
    EXPECT_THAT(tag.GetTransform().Position(), IsAt(30, 1.5f, 10));

    // What counts is whether the tag itself is in view, and it still rests at x = 30, so bringing
    // its owner back could not wake it. Widening the view reaches that spot, and the tag then
    // returns to 1.5 above its owner.
    world.Get<engine::Camera>("Camera").SetFieldOfView(150.0f);
    world.RunFrames(2);
    EXPECT_TRUE(tag.IsEnabled());
    EXPECT_THAT(tag.GetTransform().Position(), IsAt(0, 1.5f, 5));
}

}  // namespace
}  // namespace kit
