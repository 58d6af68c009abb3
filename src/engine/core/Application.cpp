#include "engine/core/Application.h"

#include "engine/core/Global.h"

namespace engine {
namespace {

struct ApplicationState {
    LaunchOptions options;
    int targetFrameRate = 60;
    bool quitRequested = false;
};

Global<ApplicationState> state;

}  // namespace

std::string_view Application::Version() {
    return TRICAST_VERSION;
}

std::filesystem::path Application::DefaultAssetFolder() {
    return TRICAST_ASSETS;
}

const LaunchOptions& Application::Options() {
    return state->options;
}

int Application::TargetFrameRate() {
    return state->targetFrameRate;
}

void Application::SetTargetFrameRate(int framesPerSecond) {
    state->targetFrameRate = framesPerSecond;
}

void Application::Quit() {
    state->quitRequested = true;
}

bool Application::IsQuitRequested() {
    return state->quitRequested;
}

void Application::Begin(LaunchOptions options) {
    state->options = std::move(options);
}

}  // namespace engine
