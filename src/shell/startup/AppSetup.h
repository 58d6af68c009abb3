#pragma once

#include <string>

#include "engine/data/Type.h"
#include "foundation/config/ObjectConfig.h"

namespace shell {

class ApplicationConfig : public foundation::ObjectConfig<ApplicationConfig> {
public:
    static void Describe(engine::Type<ApplicationConfig>& type);

    int TargetFrameRate = 60;
};

class LoadingConfig : public foundation::ObjectConfig<LoadingConfig> {
public:
    static void Describe(engine::Type<LoadingConfig>& type);

    std::string GameSceneName;  ///< The scene that follows the loader's.
};

class AppSetup {
public:
    /// Applies ApplicationConfig. Runs once, after the first scene has loaded.
    static void Init();
    static void SetTargetFrameRate(int frameRate);
};

}  // namespace shell
