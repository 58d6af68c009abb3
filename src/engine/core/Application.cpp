/*
 * Holds the program's launch options, frame rate and quit request in one global, which the static
 * functions read and write. Until Begin stores the options, Options gives the defaults.
 */
#include "engine/core/Application.h"

#include "engine/core/Global.h"

namespace engine {
namespace {

struct ApplicationState {
    LaunchOptions options;
    int targetFrameRate = 60;
    bool quitRequested = false;
};

Global<ApplicationState> application;

}  // namespace

std::string_view Application::Version() {
    return TRICAST_VERSION;
}

std::filesystem::path Application::DefaultAssetFolder() {
    return TRICAST_ASSETS;
}

// Refers into the global, so it must not be kept past shutdown.
const LaunchOptions& Application::Options() {
    return application->options;
}

int Application::TargetFrameRate() {
    return application->targetFrameRate;
}

void Application::SetTargetFrameRate(int framesPerSecond) {
    application->targetFrameRate = framesPerSecond;
}

// Only sets a flag, so the caller runs on.
void Application::Quit() {
    application->quitRequested = true;
}

bool Application::IsQuitRequested() {
    return application->quitRequested;
}

void Application::Begin(LaunchOptions options) {
    application->options = std::move(options);
}

}  // namespace engine
