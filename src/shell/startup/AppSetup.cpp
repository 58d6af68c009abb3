/*
 * Registers the data fields of the two startup configs and passes the configured frame rate to the
 * engine. SetTargetFrameRate stores nothing, so a later call simply replaces the rate that Init
 * applied.
 */
#include "shell/startup/AppSetup.h"

#include "engine/core/Application.h"

namespace shell {

void ApplicationConfig::Describe(engine::Type<ApplicationConfig>& type) {
    type.Namespace("Core.AppSettings");
    type.Field("TargetFrameRate", &ApplicationConfig::TargetFrameRate);
}

void LoadingConfig::Describe(engine::Type<LoadingConfig>& type) {
    type.Namespace("Core.AppSettings");
    type.Field("GameSceneName", &LoadingConfig::GameSceneName);
}

void AppSetup::Init() {
    SetTargetFrameRate(ApplicationConfig::Instance()->TargetFrameRate);
}

void AppSetup::SetTargetFrameRate(int frameRate) {
    engine::Application::SetTargetFrameRate(frameRate);
}

}  // namespace shell
