/*
 * Drives the engine frame by frame and turns an error in its log into an exception. Launch makes
 * the engine and subscribes Notice, which keeps the first error line; RunFrame and Quit then throw
 * it. The frame count goes on across restarts, so Now never goes back.
 */
#include "playtest/Game.h"

#include <algorithm>

#include "app/RegisterGame.h"
#include "engine/input/Input.h"
#include "engine/input/InputQueue.h"
#include "engine/scene/Scenes.h"
#include "engine/time/Time.h"
#include "playtest/Errors.h"

namespace playtest {

// The complement of a seed always differs from the seed, so the dice and the game are not seeded
// alike.
Game::Game(Settings settings) : _settings(std::move(settings)), _dice(~_settings.launch.seed) {
    Launch();
}

void Game::Start() {
    if (!std::exchange(_started, true)) {
        _engine->StartGame(_settings.scene);
    }
}

void Game::OpenScene(const std::string& name) {
    if (std::exchange(_started, true)) {
        engine::Scenes::Load(name);
    } else {
        _engine->StartGame(name);
    }
}

void Game::Restart() {
    // Both are read while the old engine still stands, since Launch passes them on to the new one.
    _settings.launch.simulatedClock = engine::WallClock::Now();
    _settings.screenSize = engine::Screen::Size();
    Quit();
    Launch();
}

void Game::Quit() {
    _engine.reset();
    // Comes after the engine is gone, so that errors logged during its shutdown count too.
    ThrowIfErrorWasLogged();
}

void Game::RunFrame() {
    if (engine::Application::IsQuitRequested()) {
        throw std::runtime_error("the game has quit");
    }
    ++_frames;
    _engine->RunFrame(1.0 / _settings.framesPerSecond);
    ThrowIfErrorWasLogged();
    _afterFrame();
}

void Game::Run(double seconds) {
    RunUntil([] { return false; }, seconds);
}

bool Game::RunUntil(const std::function<bool()>& condition, double seconds) {
    const double deadline = Now() + seconds;
    while (!condition()) {
        if (engine::Time::Reached(Now(), deadline)) {
            return false;
        }
        RunFrame();
    }
    return true;
}

void Game::Tap(engine::Vec2 pixels) {
    // Takes the lowest free id: with fingers 0 and 1 on the screen, the tap uses 2.
    int finger = 0;
    while (std::ranges::count(engine::Input::Touches(), finger, &engine::Touch::fingerId) > 0) {
        ++finger;
    }
    engine::InputQueue::Tap(pixels, finger);
    RunFrame();
    RunFrame();
}

void Game::ThrowIfErrorWasLogged() const {
    if (_firstError) {
        throw std::runtime_error("an error was logged: " + *_firstError);
    }
}

void Game::Launch() {
    try {
        _engine.emplace(_settings.launch, &app::RegisterGame);
    } catch (const std::exception& error) {
        throw BadInput(error.what());
    }
    _started = false;
    engine::Screen::SetSize(_settings.screenSize);
    engine::Log::Written().Add({this, &Game::Notice});
    _events.Listen();
}

void Game::Notice(engine::LogLevel level, std::string_view line) {
    if (level == engine::LogLevel::Error && !_firstError) {
        _firstError = line;
    }
}

}  // namespace playtest
