/*
 * Spawns objects whose trigger fires a recorder, drives them with input, frames or a falling ball,
 * and reads how often they fired. Spawn and Visit carry most tests: one builds the object at the
 * origin, the other runs a whole contact and empties the recorder. Because taking the calls clears
 * them, each reading covers just what happened since the last one. The last two tests need no
 * trigger and check drawing modes and a free-space condition.
 */
#include <gmock/gmock.h>

#include "engine/data/Codec.h"
#include "engine/input/InputQueue.h"
#include "foundation/triggers/PhysicalTriggers.h"
#include "support/CallRecorder.h"
#include "support/World.h"

namespace foundation {
namespace {

using test::CallRecorder;

class Triggers : public testing::Test {
protected:
    /// An object named x, whose one trigger fires a recorder.
    engine::Ref<TriggerComponent> Spawn(std::string_view trigger, std::string_view fields = "") {
        // Doubled braces stand for single ones in the result. With no extra fields the inner map
        // ends in a comma, which YAML allows.
        return _world.Spawn<TriggerComponent>(fmt::format(
            "{{name: x, components: [BoxCollider, CallRecorder, {{{}: {{Action: ., {}}}}}]}}",
            trigger, fields));
    }

    /// Lets a ball fall onto the origin, takes it away again, and gives how often a trigger fired.
    std::size_t Visit(std::string_view tag = "Untagged") {
        const auto ball = _world.Spawn(fmt::format(
            "{{tag: {}, position: [0, 1.5, 0], components: [SphereCollider, RigidBody]}}", tag));
        _world.Run(0.6);
        // The ball is moved away and given time before it is destroyed, so that leaving is noticed
        // as an ordinary exit.
        ball->GetTransform().SetPosition({9.0f, 0.0f, 0.0f});
        _world.Run(0.1);
        engine::DestroyNow(ball);
        // The recorder adds the object's name for each call, and the name x is one letter, so the
        // length is the number of calls.
        return CallRecorder::Take().size();
    }

    test::World _world{&CallRecorder::Register};
};

TEST_F(Triggers, FrameAndButtonTriggersFireInTheirFrames) {
    // The button goes down in the second frame and up in the fourth.
    const struct {
        const char* trigger;
        const char* fields;
        const char* frames;
    } cases[] = {
        {"StartTrigger", "", "x...."},
        {"UpdateTrigger", "", "xxxxx"},
        {"ButtonTrigger", "", "...x."},
        {"ButtonTrigger", "_mode: Down", ".x..."},
        {"ButtonTrigger", "_mode: Hold", ".xx.."},
    };
    for (const auto& [name, fields, expected] : cases) {
        const auto trigger = Spawn(name, fields);
        std::string frames;
        for (int frame = 0; frame < 5; ++frame) {
            // Input is queued before the frame that should see it, so index 1 is the second frame.
            if (frame == 1) {
                engine::InputQueue::MouseDown();
            } else if (frame == 3) {
                engine::InputQueue::MouseUp();
            }
            _world.RunFrames();
            // Taking the calls in each frame keeps frames apart; several calls in one frame still
            // give one x.
            frames += CallRecorder::Take().empty() ? '.' : 'x';
        }
        EXPECT_EQ(frames, expected) << name << fields;
        // Without this, the trigger would go on firing during the next case.
        engine::DestroyNow(trigger->GetObject());
    }
}

TEST_F(Triggers, ContactTriggersFireOnTheirOwnKindWhileEnabled) {
    const struct {
        const char* trigger;
        bool repeats;
    } cases[] = {
        {"ColliderTriggerEnterTrigger", false}, {"ColliderTriggerExitTrigger", false},
        {"ColliderTriggerStayTrigger", true},   {"CollisionEnterTrigger", false},
        {"CollisionExitTrigger", false},        {"CollisionStayTrigger", true},
    };
    for (const auto& [name, repeats] : cases) {
        const auto trigger = Spawn(name).As<PhysicalTrigger>();
        trigger->Disable();
        // A full visit takes place while disabled, and none of it may be made up for after
        // enabling.
        EXPECT_EQ(Visit(), 0u) << name;
        trigger->Enable();
        const std::size_t fired = Visit();
        // A visit has one entry and one exit, so a trigger that answered to both would fire twice.
        // The staying kinds fire repeatedly while contact lasts.
        EXPECT_TRUE(repeats ? fired > 3 : fired == 1) << name << " fired " << fired;
        engine::DestroyNow(trigger->GetObject());
    }
}

TEST_F(Triggers, OnlyAContactThatMeetsTheInnerConditionUsesUpTheFirstTime) {
    Spawn("ColliderTriggerEnterTrigger", R"(_conditions: [{type: NotFirstTimeCondition,
        _condition: {type: ColliderTagCondition, _targetTag: Player}}])");

    // If this enemy used up the first time, the player's first visit would already fire. Instead
    // that visit uses it up, and just the second player visit gets through.
    EXPECT_EQ(Visit("Enemy"), 0u);
    EXPECT_EQ(Visit("Player"), 0u);
    EXPECT_EQ(Visit("Enemy"), 0u);
    EXPECT_EQ(Visit("Player"), 1u);
}

TEST_F(Triggers, ABoxTriggerFiresForWhatIsInItsBox) {
    Spawn("BoxTrigger",
          "_size: 2, _conditions: [{type: ColliderTagCondition, _targetTag: Player}]");

    EXPECT_EQ(Visit("Enemy"), 0u);
    // Like the staying kinds above, the box fires repeatedly while the ball is in it, but the tag
    // still decides whose presence counts.
    EXPECT_GT(Visit("Player"), 3u);
}

TEST_F(Triggers, AGroupCollectsTheTriggersBelowItAndPassesOverDeadOnes) {
    const auto group = _world.Spawn<TriggerGroup>(R"(
components: [{TriggerGroup: {reset: true}}, StartTrigger]
children:
  - {name: a, components: [CallRecorder, {ButtonTrigger: {Action: .}}]}
  - {name: b, components: [CallRecorder, {UpdateTrigger: {Action: .}}]}
)");
    // The test has run no frame, so the update trigger has not fired by itself and each letter
    // comes from the group.
    group->FireAll();
    EXPECT_EQ(CallRecorder::Take(), "ab");

    // Destroys just the trigger and not its object, which leaves a dead entry in what the group
    // collected.
    engine::DestroyNow(group->GetTransform().Find("a")->GetComponent<ButtonTrigger>());
    group->FireAll();
    EXPECT_EQ(CallRecorder::Take(), "b");
}

TEST_F(Triggers, AGizmoIsDrawnOnlyInThePassesOfItsMode) {
    const auto lines = [&](std::string_view mode) {
        const auto object =
            _world.Spawn(fmt::format("components: [{{GizmoDrawing: {{Gizmo: {{type: GizmosCube, "
                                     "gizmosSize: 1}}, Mode: {}}}}}]",
                                     mode));
        const std::size_t count = engine::Gizmos::Collect().size();
        // Removed after counting, so that its lines are not collected again in the next call.
        engine::DestroyNow(object);
        return count;
    };
    EXPECT_EQ(lines("AlwaysDraw"), 13u);
    EXPECT_EQ(lines("[]"), 0u);
}

TEST_F(Triggers, ASphereIsFreeUnlessASolidColliderOfItsLayersIsInIt) {
    _world.Spawn("{layer: Enemy, components: [BoxCollider]}");
    _world.Spawn(
        "{layer: Enemy, position: [10, 0, 0], components: [BoxCollider: {trigger: true}]}");
    _world.Spawn("{position: [20, 0, 0], components: [BoxCollider]}");
    auto free = engine::FromJson<std::shared_ptr<IPositionCondition>>(
        R"({"type": "FreeSphereCondition", "_radius": 1, "_layer": ["Enemy"]})");
    // The box reaches to 0.5 and the sphere has radius 1, so they meet up to x = 1.5: 1.4 is
    // blocked and 1.6 is free.
    EXPECT_FALSE(free->IsMet({1.4f, 0.0f, 0.0f}));
    // At 10 the collider is a trigger and at 20 it lies on a layer outside the mask, so neither
    // blocks.
    for (const float x : {1.6f, 10.0f, 20.0f}) {
        EXPECT_TRUE(free->IsMet({x, 0.0f, 0.0f})) << x;
    }
}

}  // namespace
}  // namespace foundation
