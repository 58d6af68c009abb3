/*
 * Reads and writes a look's lock and progress straight through the save system, so the asset
 * caches nothing. The keys are built from ID, which must therefore differ between looks and stay
 * the same once saves exist.
 */
#include "meta/visual/UnlockableVisualData.h"

#include "meta/visual/SavedFlag.h"

namespace meta {
namespace {

using shell::SaveSystem;

// One key for all looks, so at most one can be in progress.
constexpr std::string_view kInProgressKey = "STATIC_Selected_ID_InProgress";

}  // namespace

void UnlockableVisualData::Describe(engine::Type<UnlockableVisualData>& type) {
    type.Namespace("Main.Visual");
    type.Extends<VisualData>();
    type.Field("ID", &UnlockableVisualData::ID);
    type.Field("IsLockedAtStart", &UnlockableVisualData::IsLockedAtStart);
    type.Field("levelsToUnlock", &UnlockableVisualData::levelsToUnlock);
    type.Field("sprite", &UnlockableVisualData::sprite);
    type.Field("spriteBackground", &UnlockableVisualData::spriteBackground);
    type.Operation("SetIsLocked", &UnlockableVisualData::SetIsLocked);
    type.Operation("SetProgress", &UnlockableVisualData::SetProgress);
}

// IsLockedAtStart counts only until a flag is saved; for the ID "7" that flag is under "7_locked".
bool UnlockableVisualData::IsLocked() const {
    return LoadFlag(LockKey(), IsLockedAtStart);
}

void UnlockableVisualData::SetIsLocked(bool locked) {
    SaveFlag(LockKey(), locked);
}

int UnlockableVisualData::Progress() const {
    return SaveSystem::Load(ProgressKey(), 0);
}

// Stores the number as given: it is not compared with levelsToUnlock, and reaching that does not
// unlock the look here.
void UnlockableVisualData::SetProgress(int levels) {
    SaveSystem::Save(ProgressKey(), levels);
}

std::string UnlockableVisualData::SelectedIdInProgress() {
    return SaveSystem::Load<std::string>(kInProgressKey, "-1");
}

void UnlockableVisualData::SetSelectedIdInProgress(const std::string& id) {
    SaveSystem::Save(kInProgressKey, id);
}

}  // namespace meta
