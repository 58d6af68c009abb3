/*
 * Reads the command line into launch options and a window size, then opens a window, builds the
 * engine and stays in the window's Run until play ends. Parsing can end the program early with an
 * exit code of its own. A std::exception thrown during play becomes one line on stderr and a
 * failure code.
 */
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <random>

#include <fmt/core.h>

#include "app/RegisterGame.h"
#include "engine/Engine.h"
#include "engine/core/CommandLine.h"
#include "engine/device/Screen.h"
#include "engine/window/Window.h"

namespace {

constexpr const char* kProgram = "tricast";

void Play(engine::LaunchOptions launch, engine::Vec2Int windowSize) {
    // A folder already set in the options wins; the per-user folder is the fallback for an empty
    // one.
    if (launch.dataFolder.empty()) {
        launch.dataFolder = engine::Window::UserDataFolder(kProgram);
    }
    // Replaces any seed the options held, so launches do not repeat one another's sequence by
    // design.
    launch.seed = std::random_device()();

    engine::Window::Opening opening("Tricast", windowSize);
    engine::Engine engine(std::move(launch), &app::RegisterGame);
    engine.StartGame();
    engine::Window(engine, opening).Run();
}

}  // namespace

int main(int count, char** arguments) {
    engine::LaunchOptions launch;
    engine::Vec2Int windowSize = engine::Screen::kDefaultSize;

    engine::CommandLine commandLine(kProgram,
                                    "Tricast: two gloves, three elements, seven finishers.");
    commandLine.AddLaunchOptions(launch, windowSize);
    commandLine.AddFlag("--dev", "Run as a development build, with the console",
                        launch.development);
    if (const std::optional<int> exitCode = commandLine.Parse(count, arguments)) {
        return *exitCode;
    }

    try {
        Play(std::move(launch), windowSize);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", kProgram, error.what());
        return EXIT_FAILURE;
    }
}
