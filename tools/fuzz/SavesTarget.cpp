/*
 * Feeds one arbitrary text to the code that reads saved records. Each helper stores the text under
 * the key of its kind of record and then calls the operations that read it. Results are dropped,
 * since only an exception counts as a failure. The helpers run in turn on the same input, in a
 * shared world.
 */
#include "Target.h"
#include "engine/prefs/Preferences.h"
#include "meta/RealTimeTimer.h"
#include "meta/quests/QuestManager.h"
#include "meta/skins/HandSkinService.h"
#include "meta/tracking/VariableTracker.h"
#include "meta/unlocks/UnlockableItem.h"
#include "shell/saving/PlayerStats.h"

namespace {

void UseAsQuest(std::string_view text) {
    // A count of 1 goes with the single record stored under Quests.0.
    engine::Preferences::SetInt("Quests.Count", 1);
    engine::Preferences::SetString("Quests.0", text);
    meta::QuestManager::LoadQuests();
    for (const auto& quest : meta::QuestManager::QuestsData()) {
        quest->IsCompleted();
        quest->TryGetRemainingTime();
    }
    meta::QuestManager::Tick(1.0f);
}

void UseAsSkins(std::string_view text) {
    // The service is created first because it supplies the key, and the text is stored before the
    // first question about skins.
    meta::LeftHandSkinService skins;
    engine::Preferences::SetString(skins.SaveDataKey(), text);
    skins.SelectedSkin();
    skins.GetNextAvailable(skins.SelectedSkinIndex());
    skins.GetPreviousAvailable(skins.SelectedSkinIndex());
    skins.OpenAll();
}

void UseAsVariable(std::string_view text) {
    // A variable is read only once in a run, so each input gets a key of its own.
    static int count = 0;
    // The first input is stored as Analytics.1, while the tracking calls below take the bare key,
    // 1.
    const std::string key = std::to_string(++count);
    engine::Preferences::SetString("Analytics." + key, text);
    meta::TrackingVariable{key}.GetData().GetValue(meta::TrackingType::Added);
    meta::VariableTracker::AddValue(key, 1);
    meta::VariableTracker::UpdateValue(key, -1.0f);
}

void UseAsTimer(std::string_view text) {
    // The timer, too, has to exist before the text is stored, as its key comes from it.
    meta::RealTimeTimer timer("Timer", 86'400);
    engine::Preferences::SetString(timer.PrefsKey(), text);
    timer.IsTimeOut();
    timer.RemainingTime();
}

void UseAsUnlock(std::string_view text) {
    meta::UnlockableItem item("Unlock", {}, false, false, nullptr);
    engine::Preferences::SetString(item.SavingKey(), text);
    item.TryUnlock();
}

void UseAsCounter(std::string_view text) {
    engine::Preferences::SetString("WinsCount", text);
    // Covers both directions: the count is read from the text, and one more is written back.
    shell::PlayerStats::SetWinsCount(shell::PlayerStats::WinsCount() + 1);
}

}  // namespace

/// The input is what a save file holds under the key of each kind of record. None may throw.
void fuzz::Try(std::string_view input) {
    SharedWorld(5000);
    for (const auto use :
         {UseAsQuest, UseAsSkins, UseAsVariable, UseAsTimer, UseAsUnlock, UseAsCounter}) {
        use(input);
    }
}
