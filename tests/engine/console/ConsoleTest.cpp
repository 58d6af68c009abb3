/*
 * Registers a set of test commands and runs lines through the console, first by Console::Execute
 * and at the end through the view with keys and typed text. Execute picks a command by name and
 * arguments, converts the words and returns a result with a message. The commands act on the
 * global level, which shows whether a line took effect.
 */
#include <gmock/gmock.h>

#include "engine/console/Console.h"
#include "engine/console/ConsoleCommands.h"
#include "engine/core/Global.h"
#include "engine/data/Assets.h"
#include "engine/input/InputQueue.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/Ui.h"
#include "support/World.h"

namespace engine {
namespace {

using testing::HasSubstr;

Global<int> level;

struct Size {
    static void Describe(Type<Size>& /*type*/) {}

    int value = 0;
};

// The text of the exception thrown here must turn up in the console's message for the line.
struct SizeParser : ArgumentParser<Size> {
    Size Parse(std::string_view value) const override {
        return value == "big" ? Size{9} : throw std::invalid_argument("no such size");
    }
};

template <class T>
T Echo(T value) {
    return value;
}

void RegisterCommands(Registry& /*registry*/) {
    ConsoleCommands commands("test.");
    commands.Property(
        "level", +[] { return *level; }, +[](int value) { *level = value; });
    commands.Method(
        "load", +[](const std::string& name) { return "name " + name; });
    // Registers the same signature twice; help must still list it once, beside the overload that
    // takes a string.
    for (int twin = 0; twin < 2; ++twin) {
        commands.Method(
            "load", +[](int index) { return "index " + std::to_string(index); });
    }
    commands.Method(
        "grow", +[](int by, Size size) { return *level += by * size.value; });
    commands.Method("find", &Echo<Ref<Transform>>);
    commands.Method(
        "chat", +[] { Log::Info("hello"); });
    commands.Method(
        "throw", +[] { throw std::runtime_error("it broke"); });
    commands.Generic("echo", []<class T>() { return &Echo<T>; });
    ConsoleCommands::AddParser<SizeParser>();
}

TEST(Console, PicksTheCommandAndConvertsItsArguments) {
    test::World world(&RegisterCommands);
    world.Spawn("{name: Gate, children: [{name: Left Door}]}");
    // The order matters, as level carries over: it is set to -3, and growing by 2 times 9 makes it
    // 15. The word 4b is no whole int, so it goes to the string overload, and 007 keeps its zeros
    // as a string.
    const std::pair<const char*, const char*> cases[] = {
        {"test.level -3", ""},
        {"  test.level ", "-3"},
        {"test.load 4", "index 4"},
        {"test.load 4b", "name 4b"},
        {"test.load \"two words\"", "name two words"},
        {"test.grow 2 big", "15"},
        {"test.echo<bool> true", "true"},
        {"test.echo<float> 0.5", "0.5"},
        {"test.echo<string> 007", "007"},
        {"help test.lo", "test.load (int)\ntest.load (string)"},
    };
    for (const auto& [line, answer] : cases) {
        const Console::Result result = Console::Execute(line);
        EXPECT_TRUE(result.succeeded) << line;
        EXPECT_EQ(result.message, answer) << line;
    }
    EXPECT_THAT(Console::Execute("test.find \"Left Door\"").message, HasSubstr("Gate/Left Door"));
    EXPECT_THAT(Console::Execute("test.echo<Vec2> [0.5, 2.5]").message, HasSubstr("2.5"));
}

TEST(Console, ABadLineGetsAMessageAndChangesNothing) {
    test::World world(&RegisterCommands);
    // Each line needs a complaint of its own, and none may touch level. 99999999999 does not fit
    // an int, and an exception from a command comes back as a message too.
    const std::pair<const char*, const char*> cases[] = {
        {"test.lvl 1", "no command \"test.lvl\""},
        {"test.level one", "test.level (int)"},
        {"test.level 99999999999", "test.level (int)"},
        {"test.level 1 2", "too many"},
        {"test.level \"1", "never closed"},
        {"test.grow 1", "too few"},
        {"test.grow 1 tiny", "no such size"},
        {"test.echo<cat> 1", "no command"},
        {"test.find Nobody", "no active object"},
        {"test.throw", "it broke"},
    };
    for (const auto& [line, complaint] : cases) {
        const Console::Result result = Console::Execute(line);
        EXPECT_FALSE(result.succeeded) << line;
        EXPECT_THAT(result.message, HasSubstr(complaint)) << line;
    }
    EXPECT_EQ(*level, 0);
}

TEST(Console, ShowsWhatACommandLogsWithoutTurningTheLogUp) {
    test::World world(&RegisterCommands);
    // The command's Info line must reach the output although the log is set to Warning; the one
    // logged afterwards must not.
    Log::SetLevel(LogLevel::Warning);
    Console::Execute("test.chat");
    Log::Info("unheard");
    EXPECT_EQ(Console::Output().back().text, "hello");
}

TEST(ConsoleView, OpensOnItsKeyRunsTypedLinesAndRecallsThem) {
    test::World world(&RegisterCommands);
    Instantiate(Assets::Load<Object>("Templates/Console"));
    // Sends the key and its text together, then runs frames so that the view can take them in.
    const auto strike = [&world](Key key, const char* typed = "") {
        InputQueue::KeyDown(key);
        InputQueue::Text(typed);
        InputQueue::KeyUp(key);
        world.RunFrames(3);
    };
    const Vec2 nearTheTop{270.0f, 900.0f};
    world.RunFrames();
    EXPECT_FALSE(Ui::HitTest(nearTheTop));

    strike(Key::Backquote, "`");
    EXPECT_TRUE(Ui::HitTest(nearTheTop));
    // Runs only if the backquote that opened the view was kept out of the input line.
    strike(Key::T, "test.grow 1 big");
    strike(Key::Return);
    strike(Key::UpArrow);
    strike(Key::Return);
    // Typed once and recalled once, the line adds 9 twice. The repeat leaves a single entry in the
    // history.
    EXPECT_EQ(*level, 18);
    EXPECT_EQ(Console::History().size(), 1u);
    EXPECT_THAT(Ui::ShownText(*Scenes::Find("Output")).value(), testing::EndsWith("big\n18"));

    strike(Key::UpArrow);
    // Closes the view with a recalled line still waiting, which must not run.
    strike(Key::Escape);
    EXPECT_EQ(*level, 18);
    EXPECT_FALSE(Ui::HitTest(nearTheTop));
}

}  // namespace
}  // namespace engine
