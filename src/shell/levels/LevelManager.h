#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Global.h"
#include "engine/scene/Component.h"

namespace shell {

class LevelDataBase;
class LevelGeneratorBase;
class LevelsConfig;

/// Chooses the level to play, saves the player's progress, and has the scene's generators build.
///
/// The levels form one sequence: the tutorials once, then the main levels round and round. All but
/// the list of generators is static, and outlives the scene.
class LevelManager : public engine::Component {
public:
    /// The tracked variable that follows LevelIndex.
    static constexpr std::string_view PASSED_LEVELS_KEY = "Level Passed";

    static void Describe(engine::Type<LevelManager>& type);

    static const LevelsConfig& Config();

    /// The saved position in the sequence. After the last main level it returns to the first.
    static int LevelIndex();
    /// Raises LevelIndexChanged before it saves. Throws for a negative index.
    static void SetLevelIndex(int index);

    /// The saved count of levels passed, which never wraps.
    static int LastOpenedLevelIndex();
    static void SetLastOpenedLevelIndex(int index);

    /// The number of the level being played, from 0, over the player's whole history.
    static int CurrentLevelIndex();
    static void SetCurrentLevelIndex(int index);

    /// The level built last. It changes only after LevelLoaded has been raised.
    static engine::Ref<LevelDataBase> CurrentLevelData();
    static void SetCurrentLevelData(engine::Ref<LevelDataBase> level);

    /// The level at the saved position.
    static engine::Ref<LevelDataBase> LastLevelData();
    /// The levels before and after a position. They throw std::domain_error below the first.
    static engine::Ref<LevelDataBase> PreviewLevelData(int levelIndex);
    static engine::Ref<LevelDataBase> NextLevelData(int levelIndex);

    /// Whether the level built last is the tutorial at that position.
    static bool IsTutorialLevelIndex(int index);
    /// `index` counts within the main levels, and does not wrap.
    static bool IsSpecialLevelIndex(int index);

    /// Builds the level at the saved position.
    static void Restart();
    /// Advances the saved progress by one level.
    static void UnlockNextLevel();
    /// Build the neighbours of the level being played, and save nothing.
    static void LoadNextLevel();
    static void LoadPreviewLevel();
    /// Builds the next level, and unlocks it unless an earlier level is being replayed.
    static void NextLevel();
    static void Generate(engine::Ref<LevelDataBase> level);

    static inline engine::Global<engine::Event<>> LevelLoaded;
    static inline engine::Global<engine::Event<int>> LevelIndexChanged;

    std::vector<engine::Ref<LevelGeneratorBase>> Generators;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace shell
