#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/device/Screen.h"
#include "playtest/EventTally.h"

namespace playtest {

struct Settings {
    engine::LaunchOptions launch;
    engine::Vec2Int screenSize = engine::Screen::kDefaultSize;
    int framesPerSecond = 60;
    /// The scene to start in; empty for the project's first.
    std::string scene;
};

/// The real game on a simulated clock, with no window.
///
/// Its engine runs from the start, but opens no scene before Start, so that a script can first
/// write saves. Whatever runs frames throws once the game has logged an error or has quit.
class Game {
public:
    explicit Game(Settings settings);

    /// Opens the first scene, unless that was done or skipped.
    void Start();
    /// Opens a scene in the place of those that are open, or of the first.
    void OpenScene(const std::string& name);
    void SkipFirstScene() { _started = true; }
    /// Quits, and makes a new engine on the same saves. The wall clock goes on.
    void Restart();
    void Quit();

    void RunFrame();
    /// Runs after each frame that logged no error, and so after its saves were committed.
    void SetAfterFrame(std::function<void()> action) { _afterFrame = std::move(action); }
    void Run(double seconds);
    /// False when the condition still does not hold after that many seconds.
    bool RunUntil(const std::function<bool()>& condition, double seconds);
    /// Simulated real seconds, across restarts.
    double Now() const { return static_cast<double>(_frames) / _settings.framesPerSecond; }
    std::int64_t Frames() const { return _frames; }

    /// A touch down and, in the next frame, up; by a finger that is not on the screen.
    void Tap(engine::Vec2 pixels);

    void ThrowIfErrorWasLogged() const;

    EventTally& Events() { return _events; }
    /// For the script's own choices, so that they leave the game's random source alone.
    engine::RandomStream& Dice() { return _dice; }

private:
    void Launch();
    void Notice(engine::LogLevel level, std::string_view line);

    Settings _settings;
    EventTally _events;
    engine::RandomStream _dice;
    std::function<void()> _afterFrame = [] {};
    std::optional<std::string> _firstError;
    std::int64_t _frames = 0;
    bool _started = false;
    std::optional<engine::Engine> _engine;  ///< Last: it still logs while it shuts down.
};

}  // namespace playtest
