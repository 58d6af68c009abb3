/*
 * Brings the real game to a chosen level and keeps a fight going there. Open writes the save
 * records, loads the scene and taps through the popups until the game reports its start. From then
 * on a listener on raised events tracks whether play goes on, and Fight supplies the input frame
 * by frame.
 */
#include "bench/support/Stage.h"

#include "combat/damage/Damageable.h"
#include "engine/device/Screen.h"
#include "engine/input/InputQueue.h"
#include "foundation/events/EventManager.h"
#include "playtest/Inspection.h"
#include "shell/levels/LevelManager.h"
#include "shell/levels/LevelsConfig.h"
#include "shell/loop/Player.h"
#include "shell/saving/SaveSystem.h"

namespace bench {

using foundation::EventManager;
using shell::SaveSystem;

namespace {

constexpr int kMostTries = 40;
constexpr std::size_t kFramesPerTap = 24;

}  // namespace

// The tutorial levels come first and the main ones follow, so an index counts through both lists.
std::vector<engine::Ref<engine::Object>> ShippedLevels() {
    const shell::LevelsConfig& config = shell::LevelManager::Config();
    std::vector<engine::Ref<engine::Object>> templates;
    for (const auto& levels : {config.Tutorial, config.Main}) {
        for (const engine::Ref<shell::LevelDataBase>& level : levels) {
            templates.push_back(level.As<shell::TemplateLevelData>()->Template);
        }
    }
    return templates;
}

void Stage::Open(int level, Glove glove) {
    // The records are written before the scene loads, so that they are in place when it starts.
    SaveSystem::Save("Tutorial", 1);
    SaveSystem::Save("LevelIndex", level);
    if (glove == Glove::Ice) {
        SaveSystem::Save("RightHandSkins",
                         std::string(R"({"OpenedIndexes":[0,1],"SelectedIndex":1})"));
    }
    engine::Scenes::Load("Game");
    // StartGame switches play on, EndGame switches it off, and other events leave it as it is. The
    // listener holds this stage's address, so the stage must not move.
    EventManager::Raised().Add([this](std::string_view name) {
        _isPlaying = name == "StartGame" || (_isPlaying && name != "EndGame");
    });
    // Each try ends with half a second of running, so the start may take up to 20 seconds.
    for (int tries = 0; !_isPlaying; ++tries) {
        if (tries == kMostTries) {
            throw std::runtime_error("the level did not start");
        }
        for (const std::string_view button : {"StickyFactorPopup/Collect", "StartGamePopup/Play"}) {
            if (const std::optional<engine::Vec2> point = playtest::TouchPoint(button)) {
                engine::InputQueue::Tap(*point);
            }
        }
        _world.Run(0.5);
    }
}

void Stage::Fight(std::string_view sides) {
    shell::Player::Instance()->Damageable->Health()->ResetCurrent();
    if (_frames % kFramesPerTap == 0) {
        // With sides "RRL", frame 48 taps left, as 48 / 24 = 2, and frame 72 begins again with R.
        // The string must not be empty.
        const char side = sides[_frames / kFramesPerTap % sides.size()];
        engine::InputQueue::Tap(engine::Vec2(engine::Screen::Size()) *
                                engine::Vec2(side == 'L' ? 0.25f : 0.75f, 0.3f));
    }
    ++_frames;
}

}  // namespace bench
