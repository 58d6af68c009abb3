#pragma once

#include "engine/scene/Transform.h"
#include "foundation/config/ObjectConfig.h"

namespace shell {

class ConsoleConfig : public foundation::ObjectConfig<ConsoleConfig> {
public:
    static void Describe(engine::Type<ConsoleConfig>& type);

    bool EnableDebugConsole() const;

private:
    bool _enableDebugConsole = false;  ///< In every build.
    bool _isAutoEnableIfDebugBuild = true;
};

/// Puts the developer console into the scene, where ConsoleConfig allows one.
class ConsoleSpawner : public engine::Component {
public:
    static void Describe(engine::Type<ConsoleSpawner>& type);

private:
    void OnCreate() override;

    engine::Ref<engine::Object> _consoleTemplate;
    engine::Ref<engine::Transform> _parent;
};

}  // namespace shell
