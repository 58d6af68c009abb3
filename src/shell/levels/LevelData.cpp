/*
 * Registers the fields of the level assets with the engine's type description. The base registers
 * what the levels share, and the template and scene levels name it with Extends and add the one
 * field that tells what to load.
 */
#include "shell/levels/LevelData.h"

namespace shell {

void LevelDataBase::AdditionData::Describe(engine::Type<AdditionData>& type) {
    type.Field("ExtensionData", &AdditionData::ExtensionData);
}

void LevelDataBase::Describe(engine::Type<LevelDataBase>& type) {
    type.Namespace("Main.Levels.Data");
    type.Field("Special", &LevelDataBase::Special);
    type.Field("AdditionsData", &LevelDataBase::AdditionsData);
}

void TemplateLevelData::Describe(engine::Type<TemplateLevelData>& type) {
    type.Extends<LevelDataBase>();
    type.Field("Template", &TemplateLevelData::Template);
}

void SceneLevelData::Describe(engine::Type<SceneLevelData>& type) {
    type.Extends<LevelDataBase>();
    type.Field("BuildIndex", &SceneLevelData::BuildIndex);
}

}  // namespace shell
