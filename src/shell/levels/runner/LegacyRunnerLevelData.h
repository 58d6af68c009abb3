/*
 * Holds the settings of a runner level, grouped by player, track and view.
 * LegacyRunnerLevelGenerator reads the track and sky settings from here when it lays a track.
 */
#pragma once

#include <vector>

#include "engine/render/Atmosphere.h"
#include "shell/levels/LevelData.h"
#include "shell/levels/runner/GameElement.h"

namespace shell {

struct PlayerParameters {
    static void Describe(engine::Type<PlayerParameters>& type);

    bool godMode = false;
};

struct LevelElementsData {
    static void Describe(engine::Type<LevelElementsData>& type);

    // When true, elements are drawn at random until the distance is nearly covered. When false,
    // each is laid once in list order, and distance is not consulted.
    bool randomOrder = true;
    engine::Ref<GameElement> startElement;
    engine::Ref<GameElement> finishElement;
    std::vector<engine::Ref<GameElement>> gameElements;
};

struct GameViewParameters {
    struct SkyParameters {
        static void Describe(engine::Type<SkyParameters>& type);

        // When false, the generator does not touch the camera's sky, so one set earlier stays.
        bool enabled = false;
        engine::Ref<engine::Material> material;
        std::vector<engine::Color> colors;
    };

    static void Describe(engine::Type<GameViewParameters>& type);

    SkyParameters Sky;
    engine::FogSettings Fog;
};

/// A runner's level: a track of elements laid end to end.
class LegacyRunnerLevelData : public LevelDataBase {
public:
    static void Describe(engine::Type<LegacyRunnerLevelData>& type);

    float distance = 50.0f;  ///< Metres from the start to the finish element.
    PlayerParameters player;
    LevelElementsData LevelElements;
    GameViewParameters view;
};

}  // namespace shell
