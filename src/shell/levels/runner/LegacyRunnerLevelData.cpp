/*
 * Registers the runner level's settings with the engine's type description. Each group of settings
 * describes its own fields, and the level asset then registers the groups as single fields, so a
 * new setting belongs in the Describe of its group.
 */
#include "shell/levels/runner/LegacyRunnerLevelData.h"

namespace shell {

void PlayerParameters::Describe(engine::Type<PlayerParameters>& type) {
    type.Field("godMode", &PlayerParameters::godMode);
}

void LevelElementsData::Describe(engine::Type<LevelElementsData>& type) {
    type.Field("randomOrder", &LevelElementsData::randomOrder);
    type.Field("startElement", &LevelElementsData::startElement);
    type.Field("finishElement", &LevelElementsData::finishElement);
    type.Field("gameElements", &LevelElementsData::gameElements);
}

void GameViewParameters::SkyParameters::Describe(engine::Type<SkyParameters>& type) {
    type.Field("enabled", &SkyParameters::enabled);
    type.Field("material", &SkyParameters::material);
    type.Field("colors", &SkyParameters::colors);
}

void GameViewParameters::Describe(engine::Type<GameViewParameters>& type) {
    type.Field("Sky", &GameViewParameters::Sky);
    type.Field("Fog", &GameViewParameters::Fog);
}

void LegacyRunnerLevelData::Describe(engine::Type<LegacyRunnerLevelData>& type) {
    // Special and AdditionsData are registered by the base and are not repeated here.
    type.Extends<LevelDataBase>();
    type.Field("distance", &LegacyRunnerLevelData::distance);
    type.Field("player", &LegacyRunnerLevelData::player);
    type.Field("LevelElements", &LegacyRunnerLevelData::LevelElements);
    type.Field("view", &LegacyRunnerLevelData::view);
}

}  // namespace shell
