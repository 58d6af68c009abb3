/*
 * Runs the engine for tests on a scratch folder, with a clock that moves by whole frames of fixed
 * length. The constructor and Restart both go through Launch, which hooks up the log before it
 * starts the engine. Spawn goes through Write, so its text is loaded like any other asset.
 */
#include "support/World.h"

#include <cmath>
#include <cstdlib>
#include <fstream>

#include <gtest/gtest.h>

#include "app/RegisterGame.h"
#include "engine/data/Assets.h"
#include "engine/scene/Instantiate.h"

namespace test {

using namespace std::chrono_literals;

World::World(void (*registerMore)(engine::Registry&)) : _registerMore(registerMore) {
    // mkdtemp replaces the X's in this very string, so it must be writable.
    std::string pattern = std::filesystem::temp_directory_path() / "tricast-test-XXXXXX";
    _folder = &engine::Required(mkdtemp(pattern.data()));
    std::filesystem::create_directories(_folder / "saves");
    // A fixed start keeps results from depending on when the tests run.
    Launch(std::chrono::local_days(2026y / 1 / 5) + 12h);
}

World::~World() {
    // The engine goes first, so that errors logged while it shuts down are still counted and its
    // files are no longer in use when the folder is removed.
    _engine.reset();
    for (const std::string& error : TakeLog(engine::LogLevel::Error)) {
        ADD_FAILURE() << "logged: " << error;
    }
    std::error_code ignored;
    std::filesystem::remove_all(_folder, ignored);
}

void World::Launch(engine::WallTime clock) {
    engine::Log::SetEchoToTerminal(false);
    engine::Log::Written().Add([this](engine::LogLevel level, std::string_view text) {
        _log.push_back({level, std::string(text)});
    });
    // The scratch folder comes before the project's, which lets a written file hide the project's
    // own.
    _engine.emplace(
        engine::LaunchOptions{
            .assetFolders = {_folder / "assets", engine::Application::DefaultAssetFolder()},
            .dataFolder = _folder / "saves",
            .development = _development,
            .simulatedClock = clock},
        &app::RegisterGame);
    if (_registerMore != nullptr) {
        engine::Registry registry;
        _registerMore(registry);
    }
}

void World::Write(std::string_view path, std::string_view yaml) {
    const std::filesystem::path file = _folder / "assets" / (std::string(path) + ".yaml");
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << yaml;
}

engine::Ref<engine::Object> World::Spawn(std::string_view yaml) {
    const std::string path = "Spawned" + std::to_string(++_spawnCount);
    // A new number for each call keeps one spawned text from overwriting another.
    Write(path, yaml);
    return engine::Instantiate(engine::Assets::Load<engine::Object>(path));
}

void World::Restart() {
    // Read before the engine goes, so that the next one carries on from the same time.
    const engine::WallTime now = engine::WallClock::Now();
    _engine.reset();
    Launch(now);
}

void World::Restart(bool development) {
    _development = development;
    Restart();
}

void World::RunFrames(int count) {
    for (int frame = 0; frame < count; ++frame) {
        _engine->RunFrame(_frameSeconds);
    }
}

void World::Run(double seconds) {
    // Rounded, since a quotient just under a whole number would otherwise lose a frame: 0.1
    // seconds at 60 frames is 6.
    RunFrames(static_cast<int>(std::lround(seconds / _frameSeconds)));
}

bool World::RunUntil(const std::function<bool()>& condition, double seconds) {
    // The condition is tested before the first frame and once more after the last, so zero seconds
    // still gives it one chance.
    for (long frames = std::lround(seconds / _frameSeconds); !condition(); --frames) {
        if (frames <= 0) {
            return false;
        }
        RunFrames();
    }
    return true;
}

std::vector<std::string> World::TakeLog(engine::LogLevel level) {
    std::vector<std::string> taken;
    for (const Line& line : _log) {
        if (line.level == level) {
            taken.push_back(line.text);
        }
    }
    std::erase_if(_log, [level](const Line& line) { return line.level == level; });
    return taken;
}

}  // namespace test
