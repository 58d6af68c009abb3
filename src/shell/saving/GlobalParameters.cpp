/*
 * Reads and writes a few saved values through SaveSystem at every call. A getter and its setter
 * share one key and one stored kind, which must stay the same: a value stored as another kind
 * would load as the default.
 */
#include "shell/saving/GlobalParameters.h"

#include <fmt/core.h>

#include "shell/levels/LevelManager.h"
#include "shell/saving/SaveSystem.h"
#include "shell/saving/SavedCounter.h"

namespace shell {

namespace {

constexpr std::string_view kSkinKey = "SkinIDG";
constexpr SavedCounter kLevelNumber{"LEVELNUM", 1.0};

std::string AttemptKey() {
    // The key follows the current level, so at index 7 it is ATTEMPT_COUNT_7.
    return fmt::format("ATTEMPT_COUNT_{}", LevelManager::CurrentLevelIndex());
}

}  // namespace

int GlobalParameters::SkinID() {
    return SaveSystem::Load(kSkinKey, 0);
}

void GlobalParameters::SetSkinID(int id) {
    SaveSystem::Save(kSkinKey, id);
}

double GlobalParameters::DoubleLevelNumber() {
    return kLevelNumber.Load();
}

void GlobalParameters::SetDoubleLevelNumber(double number) {
    kLevelNumber.Save(number);
}

int GlobalParameters::AttemptCount() {
    return SaveSystem::Load(AttemptKey(), 0);
}

void GlobalParameters::SetAttemptCount(int count) {
    SaveSystem::Save(AttemptKey(), count);
}

}  // namespace shell
