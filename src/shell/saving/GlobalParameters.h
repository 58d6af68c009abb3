#pragma once

namespace shell {

/// Saved values that belong to no one class. Nothing is cached.
class GlobalParameters {
public:
    /// The selected legacy player skin.
    static int SkinID();
    static void SetSkinID(int id);

    /// Starts at 1 and counts the times the player moved on from a won level.
    static double DoubleLevelNumber();
    static void SetDoubleLevelNumber(double number);

    /// How often the level at LevelManager::CurrentLevelIndex was begun.
    static int AttemptCount();
    static void SetAttemptCount(int count);
};

}  // namespace shell
