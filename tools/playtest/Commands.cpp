/*
 * Turns lines of a script into steps that drive the game. ParseCommand finds the line's entry in
 * kCommands, whose parse function reads the arguments at once and returns a closure that runs the
 * handler later. Wrong arguments are thus reported as BadInput during parsing, while an
 * expectation that fails when the step runs throws a plain runtime_error through Require. Handlers
 * act by queueing input and running frames, or by calling the engine directly.
 */
#include "playtest/Commands.h"

#include <cstdio>
#include <tuple>

#include "engine/console/Console.h"
#include "engine/data/Assets.h"
#include "engine/input/InputQueue.h"
#include "engine/prefs/Preferences.h"
#include "engine/render/Camera.h"
#include "engine/render/Capture.h"
#include "engine/render/Gizmos.h"
#include "engine/scene/Instantiate.h"
#include "foundation/events/EventManager.h"
#include "playtest/Autoplay.h"
#include "playtest/Game.h"
#include "playtest/Inspection.h"
#include "playtest/Monkey.h"

namespace playtest {

using engine::InputQueue;
using engine::Preferences;
using std::string;

namespace {

/// Clear of the ids that a script would give its own fingers.
constexpr int kMashingFingers[] = {200, 201};

void Require(bool holds, std::string_view otherwise) {
    if (!holds) {
        throw std::runtime_error(string(otherwise));
    }
}

// Time and hands.

void Wait(Game& game, Seconds seconds) {
    game.Run(seconds.value);
}

void ShiftClock(Game& /*game*/, double seconds) {
    constexpr double kCentury = 100 * 365.25 * 24 * 3600;
    // Checked before the conversion, since a double beyond the range of the integer tick count
    // cannot be rounded to it. Both directions are allowed.
    if (std::abs(seconds) > kCentury) {
        throw BadInput("the clock moves by at most a century");
    }
    engine::WallClock::Shift(
        std::chrono::round<engine::Ticks>(std::chrono::duration<double>(seconds)));
}

void Tap(Game& game, ScreenPoint point) {
    game.Tap(point.Pixels());
}

void Press(Game& game, Count finger, ScreenPoint point) {
    InputQueue::TouchDown(finger.value, point.Pixels());
    game.RunFrame();
}

void Move(Game& game, Count finger, ScreenPoint point) {
    InputQueue::TouchMove(finger.value, point.Pixels());
    game.RunFrame();
}

void Release(Game& game, Count finger) {
    InputQueue::TouchUp(finger.value);
    game.RunFrame();
}

// Gives the object up to 5 simulated seconds to become reachable, running frames meanwhile. On
// failure the message tells an object that was found but cannot be touched from one that was not
// found.
engine::Vec2 AwaitTouchPoint(Game& game, const string& path) {
    constexpr double kPatience = 5.0;
    if (!game.RunUntil([&] { return TouchPoint(path).has_value(); }, kPatience)) {
        throw std::runtime_error(FindObject(path) ? "a touch would not reach it"
                                                  : "there is no such active object");
    }
    return TouchPoint(path).value();
}

void Click(Game& game, string path) {
    game.Tap(AwaitTouchPoint(game, path));
}

// Each round takes two frames, one with both fingers down and one after both are lifted, so 10
// taps make 20 touches in 20 frames. The point is looked up once, so the touches do not follow a
// button that moves.
void Mash(Game& game, string path, Count taps) {
    const engine::Vec2 point = AwaitTouchPoint(game, path);
    for (int tap = 0; tap < taps.value; ++tap) {
        for (const int finger : kMashingFingers) {
            InputQueue::TouchDown(finger, point);
        }
        game.RunFrame();
        for (const int finger : kMashingFingers) {
            InputQueue::TouchUp(finger);
        }
        game.RunFrame();
    }
}

void StrikeKey(Game& game, engine::Key key) {
    InputQueue::KeyStroke(key);
    game.RunFrame();
    game.RunFrame();
}

void TypeText(Game& game, string text) {
    InputQueue::Text(std::move(text));
    game.RunFrame();
}

void RunConsole(Game& /*game*/, RestOfLine line) {
    const engine::Console::Result result = engine::Console::Execute(line.text);
    Require(result.succeeded, result.message);
}

void Raise(Game& /*game*/, string event) {
    foundation::EventManager::Invoke(event);
}

// Waiting.

void UntilEvent(Game& game, string event, Seconds limit) {
    // A raise from before this command counts too, unless an earlier wait for the same event took
    // it. The condition is tested before any frame runs, so the step may end at once.
    Require(game.RunUntil([&] { return game.Events().TakeRaised(event); }, limit.value),
            "it was not raised in time");
}

void UntilObject(Game& game, string path, Seconds limit) {
    Require(game.RunUntil([&] { return FindObject(path) != nullptr; }, limit.value),
            "it did not appear in time");
}

// Holds at once for an object that was never there, so a script that means to see it vanish has to
// wait for it to appear first.
void UntilGone(Game& game, string path, Seconds limit) {
    Require(game.RunUntil([&] { return FindObject(path) == nullptr; }, limit.value),
            "it is still there");
}

// Playing.

void FightLevel(Game& game, Seconds limit, std::optional<TapPattern> pattern) {
    Require(Fight(game, limit.value, pattern ? pattern->sides : "RL"),
            "the level did not end in time");
}

void ProceedToLevel(Game& game, Seconds limit) {
    Require(Proceed(game, limit.value), "no level began in time");
}

void PlayLevels(Game& game, Count levels) {
    Play(game, levels.value);
}

void LetMonkeyLoose(Game& game, Seconds seconds) {
    RunMonkey(game, seconds.value);
}

// Checking and printing.

void ExpectEqual(const string& actual, const string& expected) {
    Require(actual == expected, fmt::format("it is \"{}\"", actual));
}

// Numbers are compared as floats first, so 0.50 matches a stored 0.5 although the texts differ.
// NAN is the fallback because it equals nothing, so a key without a float goes on to the
// comparison of texts.
void ExpectPreference(Game& /*game*/, string key, string expected) {
    const std::optional<float> number = ParseNumber<float>(expected);
    const bool isSameFloat = number && Preferences::GetFloat(key, NAN) == *number;
    if (!isSameFloat) {
        ExpectEqual(PreferenceText(key), expected);
    }
}

void ExpectText(Game& /*game*/, string path, string expected) {
    ExpectEqual(ShownText(path), expected);
}

void ExpectCount(Game& game, string event, Count expected) {
    ExpectEqual(std::to_string(game.Events().Count(event)), std::to_string(expected.value));
}

void PrintLine(string text) {
    // Keeps each printed value on one line, so that output can be read line by line.
    std::ranges::replace(text, '\n', ' ');
    fmt::print("{}\n", text);
    std::fflush(stdout);
}

void PrintPreference(Game& /*game*/, string key) {
    PrintLine(PreferenceText(key));
}

void PrintText(Game& /*game*/, string path) {
    PrintLine(ShownText(path));
}

void PrintCount(Game& game, string event) {
    PrintLine(std::to_string(game.Events().Count(event)));
}

void PrintStats(Game& game) {
    PrintLine(Stats(game.Frames()));
}

void PrintMemory(Game& /*game*/) {
    PrintLine(Memory());
}

void PrintSaves(Game& /*game*/) {
    PrintLine(AllPreferencesText());
}

void PrintEachSave(Game& game) {
    // The closure owns the last state it saw, starting with the saves at the time of the command,
    // which are not printed. Several changes in one frame give one line. SetAfterFrame holds a
    // single action, so this replaces an earlier one.
    game.SetAfterFrame([saved = Preferences::All()]() mutable {
        if (saved != Preferences::All()) {
            saved = Preferences::All();
            PrintLine(AllPreferencesText());
        }
    });
}

// Looking.

template <bool Shown>
void ShowGizmos(Game& /*game*/) {
    engine::Gizmos::SetShown(Shown);
}

void Screenshot(Game& /*game*/, string file) {
    engine::CaptureScreen().SavePng(file);
}

void Resize(Game& game, ScreenSize size) {
    engine::Screen::SetSize(size.pixels);
    game.RunFrame();
}

void PlaceCamera(Game& /*game*/, engine::Vec3 position, engine::Vec3 target) {
    engine::Ref<engine::Camera> camera = engine::Camera::Main();
    if (!camera) {
        camera = engine::Object::Create("Camera")->AddComponent<engine::Camera>();
    }
    camera->GetTransform().SetPosition(position);
    camera->GetTransform().LookAt(target);
}

// Setting the stage.

void OpenScene(Game& game, string name) {
    game.OpenScene(name);
}

void Spawn(Game& game, string path, std::optional<engine::Vec3> position) {
    // Marks the start as done, so that the Start of later commands does not open the first scene
    // on top of the spawned object.
    game.SkipFirstScene();
    const auto source = engine::Assets::Load<engine::Object>(path);
    if (!source) {
        throw BadInput("there is no such template");
    }
    const engine::Transform& pose = source->GetTransform();
    engine::Instantiate(source, position.value_or(pose.LocalPosition()), pose.LocalRotation());
}

void Restart(Game& game) {
    game.Restart();
}

template <class Value, auto Set>
void SetPreference(Game& /*game*/, string key, Value value) {
    Set(key, value);
}

/// Whether a command needs the first scene to be open.
enum class Needs { Start, Nothing };

// Hides a handler's parameter types behind one parse function. The constructor deduces them from
// the signature, so the signature alone decides which words a command takes; usage only serves
// messages and has to be kept in step by hand.
struct Command {
    template <class... Parameters>
    Command(std::string_view words, std::string_view parameterNames,
            void (*run)(Game&, Parameters...), Needs needs = Needs::Start)
        : name(words), usage(parameterNames) {
        parse = [run, needs](Arguments& line) -> Step {
            std::tuple<Parameters...> values;
            // The comma fold runs from left to right, so words fill the parameters in order. An
            // optional parameter stays empty only when the line has ended, so it belongs last.
            std::apply([&](auto&... value) { (line.Read(value), ...); }, values);
            if (!line.AtEnd()) {
                throw BadInput("there are too many words");
            }
            // The values are copied in, so the step does not depend on the line's Arguments and
            // can run more than once.
            return [run, needs, values](Game& game) {
                if (needs == Needs::Start) {
                    game.Start();
                }
                std::apply([&](const auto&... value) { run(game, value...); }, values);
            };
        };
    }

    std::string_view name;
    std::string_view usage;
    std::function<Step(Arguments&)> parse;
};

// The first entry whose words all match wins, so a name must not be the beginning of a later one:
// an entry "print" at the top would hide "print pref".
const Command kCommands[] = {
    {"wait", "S", &Wait},
    {"clock", "SECONDS", &ShiftClock, Needs::Nothing},
    {"tap", "X Y", &Tap},
    {"press", "ID X Y", &Press},
    {"move", "ID X Y", &Move},
    {"release", "ID", &Release},
    {"click", "PATH", &Click},
    {"mash", "PATH N", &Mash},
    {"key", "NAME", &StrikeKey},
    {"type", "TEXT", &TypeText},
    {"console", "LINE", &RunConsole},
    {"raise", "NAME", &Raise},
    {"until event", "NAME S", &UntilEvent},
    {"until object", "PATH S", &UntilObject},
    {"until gone", "PATH S", &UntilGone},
    {"fight", "S [PATTERN]", &FightLevel},
    {"proceed", "S", &ProceedToLevel},
    {"play", "N", &PlayLevels},
    {"monkey", "S", &LetMonkeyLoose},
    {"expect pref", "KEY VALUE", &ExpectPreference},
    {"expect text", "PATH TEXT", &ExpectText},
    {"expect count", "NAME N", &ExpectCount},
    {"print pref", "KEY", &PrintPreference},
    {"print text", "PATH", &PrintText},
    {"print count", "NAME", &PrintCount},
    {"print stats", "", &PrintStats},
    {"print memory", "", &PrintMemory},
    {"print saves", "", &PrintSaves, Needs::Nothing},
    {"print each save", "", &PrintEachSave, Needs::Nothing},
    {"gizmos on", "", &ShowGizmos<true>, Needs::Nothing},
    {"gizmos off", "", &ShowGizmos<false>, Needs::Nothing},
    {"screenshot", "FILE", &Screenshot},
    {"size", "WxH", &Resize},
    {"camera", "X Y Z TO_X TO_Y TO_Z", &PlaceCamera},
    {"scene", "NAME", &OpenScene, Needs::Nothing},
    {"spawn", "TEMPLATE [X Y Z]", &Spawn, Needs::Nothing},
    {"restart", "", &Restart},
    {"set int", "KEY N", &SetPreference<int, &Preferences::SetInt>, Needs::Nothing},
    {"set float", "KEY N", &SetPreference<float, &Preferences::SetFloat>, Needs::Nothing},
    {"set string", "KEY TEXT", &SetPreference<string, &Preferences::SetString>, Needs::Nothing},
};

}  // namespace

// Once the name matches, no other entry is tried. A failure to read the arguments becomes BadInput
// with the usage added: wait abc gives "abc" is not a fitting number (wait S).
Step ParseCommand(Arguments& line) {
    for (const Command& command : kCommands) {
        if (line.Skip(command.name)) {
            try {
                return command.parse(line);
            } catch (const std::exception& error) {
                throw BadInput(
                    fmt::format("{} ({} {})", error.what(), command.name, command.usage));
            }
        }
    }
    throw BadInput("there is no such command");
}

}  // namespace playtest
