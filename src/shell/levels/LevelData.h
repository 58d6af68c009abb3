#pragma once

#include <memory>
#include <vector>

#include "engine/data/Asset.h"
#include "engine/scene/Object.h"
#include "shell/levels/ILevelExtensionData.h"

namespace shell {

/// A level as the designer lists it. Its class decides which generator can build it.
class LevelDataBase : public engine::Asset {
public:
    struct AdditionData {
        static void Describe(engine::Type<AdditionData>& type);

        std::shared_ptr<ILevelExtensionData> ExtensionData;
    };

    static void Describe(engine::Type<LevelDataBase>& type);

    bool Special = false;  ///< Stands out on the level strip.
    std::vector<AdditionData> AdditionsData;

protected:
    LevelDataBase() = default;
};

/// A level that is one template.
class TemplateLevelData : public LevelDataBase {
public:
    static void Describe(engine::Type<TemplateLevelData>& type);

    engine::Ref<engine::Object> Template;
};

class RunnerLevelData : public LevelDataBase {};

/// A level that is a scene. No generator builds one.
class SceneLevelData : public LevelDataBase {
public:
    static void Describe(engine::Type<SceneLevelData>& type);

    int BuildIndex = 0;
};

}  // namespace shell
