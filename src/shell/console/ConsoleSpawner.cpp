/*
 * Decides whether the developer console exists in this run and, if so, instantiates its template
 * under the given parent. The spawner asks ConsoleConfig once, in its OnCreate, so a later change
 * of the settings neither adds a console nor removes one.
 */
#include "shell/console/ConsoleSpawner.h"

#include "engine/core/Application.h"
#include "engine/scene/Instantiate.h"

namespace shell {

void ConsoleConfig::Describe(engine::Type<ConsoleConfig>& type) {
    type.Namespace("Main.Console");
    type.Field("_enableDebugConsole", &ConsoleConfig::_enableDebugConsole);
    type.Field("_isAutoEnableIfDebugBuild", &ConsoleConfig::_isAutoEnableIfDebugBuild);
}

bool ConsoleConfig::EnableDebugConsole() const {
    // The first flag wins in any build. With the defaults, false and true, the answer is yes in a
    // development build and no in others; with both flags false it is no everywhere.
    return _enableDebugConsole ||
           (_isAutoEnableIfDebugBuild && engine::Application::IsDevelopmentBuild());
}

void ConsoleSpawner::Describe(engine::Type<ConsoleSpawner>& type) {
    type.Namespace("Main.Console");
    type.Field("_consoleTemplate", &ConsoleSpawner::_consoleTemplate);
    type.Field("_parent", &ConsoleSpawner::_parent);
}

void ConsoleSpawner::OnCreate() {
    if (ConsoleConfig::Instance()->EnableDebugConsole()) {
        engine::Instantiate(_consoleTemplate, _parent);
    }
}

}  // namespace shell
