/*
 * Keeps the player's place in the level sequence and drives the generators that build a level.
 * Three numbers work together: a saved position that wraps, a saved count of levels passed that
 * does not, and the number being played, which is held only in memory. The public loaders pick an
 * asset through LevelAt and hand it to Generate, which cleans up, builds, and then records the
 * level. Generate needs a created LevelManager, since it takes the generators from the registered
 * instance.
 */
#include "shell/levels/LevelManager.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <stdexcept>

#include "meta/tracking/VariableTracker.h"
#include "shell/levels/LevelGenerator.h"
#include "shell/levels/LevelsConfig.h"
#include "shell/saving/SaveSystem.h"

namespace shell {

namespace {

// Progress is stored under these strings. With another key, Load would fall back to 0 for players
// who already have a save.
constexpr std::string_view kLevelIndexKey = "LevelIndex";
constexpr std::string_view kLevelsPassedKey = "RealLevelIndex";

struct Progress {
    engine::Ref<LevelManager> instance;
    bool isFirstInit = true;
    std::optional<int> levelIndex;  ///< Loaded on first use.
    int currentLevelIndex = 0;
    engine::Ref<LevelDataBase> currentLevelData;
};

engine::Global<Progress> progress;

// Maps a position in the endless sequence to an asset. With 3 tutorials and 5 main levels,
// position 2 is Tutorial[2], and position 9 is Main[(9 - 3) % 5], which is Main[1].
engine::Ref<LevelDataBase> LevelAt(int position) {
    if (position < 0) {
        throw std::domain_error("there is no level before the first");
    }
    const LevelsConfig& config = LevelManager::Config();
    if (position < config.TutorialCount()) {
        return config.Tutorial[position];
    }
    // An empty list would make the remainder below a division by zero.
    if (config.Main.empty()) {
        throw std::out_of_range("LevelsConfig lists no main level");
    }
    return config.Main[(position - config.TutorialCount()) % config.MainCount()];
}

/// The console can set any index, the largest included.
int Following(int index) {
    // Adding 1 to the largest int would overflow, which is undefined for signed numbers, so the
    // index stays there.
    return index < std::numeric_limits<int>::max() ? index + 1 : index;
}

}  // namespace

void LevelManager::Describe(engine::Type<LevelManager>& type) {
    type.Namespace("Main.Levels");
    type.Field("Generators", &LevelManager::Generators);
}

const LevelsConfig& LevelManager::Config() {
    return *LevelsConfig::Instance();
}

int LevelManager::LevelIndex() {
    if (!progress->levelIndex) {
        // A negative saved value is raised to 0, because LevelAt throws below the first level.
        progress->levelIndex = std::max(SaveSystem::Load(kLevelIndexKey, 0), 0);
    }
    return *progress->levelIndex;
}

void LevelManager::SetLevelIndex(int index) {
    if (index < 0) {
        throw std::out_of_range("a level index cannot be negative");
    }
    // Stored before the event, so a listener that calls LevelIndex gets the new value.
    progress->levelIndex = index;
    LevelIndexChanged->Invoke(index);
    SaveSystem::Save(kLevelIndexKey, index);
}

int LevelManager::LastOpenedLevelIndex() {
    return SaveSystem::Load(kLevelsPassedKey, 0);
}

void LevelManager::SetLastOpenedLevelIndex(int index) {
    SaveSystem::Save(kLevelsPassedKey, index);
}

int LevelManager::CurrentLevelIndex() {
    return progress->currentLevelIndex;
}

void LevelManager::SetCurrentLevelIndex(int index) {
    progress->currentLevelIndex = index;
}

engine::Ref<LevelDataBase> LevelManager::CurrentLevelData() {
    return progress->currentLevelData;
}

void LevelManager::SetCurrentLevelData(engine::Ref<LevelDataBase> level) {
    progress->currentLevelData = level;
}

engine::Ref<LevelDataBase> LevelManager::LastLevelData() {
    return LevelAt(LevelIndex());
}

engine::Ref<LevelDataBase> LevelManager::PreviewLevelData(int levelIndex) {
    return LevelAt(levelIndex - 1);
}

engine::Ref<LevelDataBase> LevelManager::NextLevelData(int levelIndex) {
    return LevelAt(Following(levelIndex));
}

bool LevelManager::IsTutorialLevelIndex(int index) {
    const LevelsConfig& config = Config();
    // The range test comes first because it guards the lookup. The asset is compared as well, so
    // while LevelLoaded is being raised the answer still concerns the previous level.
    return index >= 0 && index < config.TutorialCount() &&
           CurrentLevelData() == config.Tutorial[index];
}

bool LevelManager::IsSpecialLevelIndex(int index) {
    const LevelsConfig& config = Config();
    // With 3 tutorials, position 4 of the whole sequence is index 1 here.
    return index >= 0 && index < config.MainCount() && config.Main[index]->Special;
}

void LevelManager::Restart() {
    // Ends any replay: the number played again equals the count passed, so the following NextLevel
    // unlocks.
    SetCurrentLevelIndex(LastOpenedLevelIndex());
    Generate(LastLevelData());
}

void LevelManager::UnlockNextLevel() {
    SetLevelIndex(Following(LevelIndex()));
    SetLastOpenedLevelIndex(Following(LastOpenedLevelIndex()));

    // Listeners see the position past the end first, so the last level counts as passed.
    const LevelsConfig& config = Config();
    // With 3 tutorials and 5 main levels, passing position 7 first stores 8. As 8 - 3 reaches 5,
    // the position goes back to 3, while the count of levels passed stays at 8.
    if (LevelIndex() - config.TutorialCount() >= config.MainCount()) {
        SetLevelIndex(config.TutorialCount());
    }
}

void LevelManager::LoadNextLevel() {
    // Looked up before the index moves, so if LevelAt throws, the number being played is
    // unchanged.
    const engine::Ref<LevelDataBase> level = NextLevelData(CurrentLevelIndex());
    SetCurrentLevelIndex(Following(CurrentLevelIndex()));
    Generate(level);
}

void LevelManager::LoadPreviewLevel() {
    // At level 0 this throws before the index could become -1.
    const engine::Ref<LevelDataBase> level = PreviewLevelData(CurrentLevelIndex());
    SetCurrentLevelIndex(CurrentLevelIndex() - 1);
    Generate(level);
}

void LevelManager::NextLevel() {
    // With 7 levels passed, playing number 4 is a replay and leads to 5 with nothing saved.
    // Playing number 7 unlocks the next level and builds it from the saved position.
    if (CurrentLevelIndex() != LastOpenedLevelIndex()) {
        LoadNextLevel();
    } else {
        UnlockNextLevel();
        Restart();
    }
}

void LevelManager::Generate(engine::Ref<LevelDataBase> level) {
    // A copy, so the loops are not upset if the list changes while generators run.
    const std::vector<engine::Ref<LevelGeneratorBase>> generators = progress->instance->Generators;
    // The flag outlives the scene, so generators of a later scene get CleanUp before their first
    // Generate and must cope with having built nothing.
    if (!progress->isFirstInit) {
        for (const auto& generator : generators) {
            generator->CleanUp();
        }
    }
    // All are cleaned up before any builds. Each one gets the same level, and a LevelGenerator of
    // another class throws, which leaves LevelLoaded unraised and the current level data as it
    // was.
    for (const auto& generator : generators) {
        generator->Generate(level);
    }
    LevelLoaded->Invoke();
    SetCurrentLevelData(level);
    progress->isFirstInit = false;
}

void LevelManager::OnCreate() {
    progress->instance = this;
}

void LevelManager::OnEnable() {
    // Tracking starts from the present value and follows the event from there. OnDisable ends it
    // under the same key.
    meta::VariableTracker::StartTrack(std::string(PASSED_LEVELS_KEY), LevelIndex(),
                                      *LevelIndexChanged);
}

void LevelManager::OnDisable() {
    meta::VariableTracker::EndTrack(std::string(PASSED_LEVELS_KEY));
}

}  // namespace shell
