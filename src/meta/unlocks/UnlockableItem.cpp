/*
 * Keeps whether one thing is unlocked and whether its reward has been given, and saves both as one
 * record. Data loads that record on first use, and all later reads and writes go through the
 * cached copy. The Try methods check the rules and then call their Force counterparts, which check
 * neither conditions nor earlier state.
 */
#include "meta/unlocks/UnlockableItem.h"

#include <algorithm>

#include "shell/saving/SaveSystem.h"

namespace meta {
namespace {

using shell::SaveSystem;

/// At 0 the next level shows the tap hint, which invites the player to try what is new.
constexpr std::string_view kTapHintSeenKey = "Tutorial";

}  // namespace

void UnlockableItem::SaveData::Describe(engine::Type<SaveData>& type) {
    type.Field("IsUnlocked", &SaveData::IsUnlocked);
    type.Field("IsRewardEarned", &SaveData::IsRewardEarned);
}

UnlockableItem::UnlockableItem(std::string savingKey, UnlockConditionList conditions,
                               bool isUnlockFromStart, bool isEarnedFromStart,
                               engine::Action earnRewardCallback)
    : _savingKey(std::move(savingKey)),
      _conditions(std::move(conditions)),
      _fromStart{isUnlockFromStart, isEarnedFromStart},
      _earnRewardCallback(std::move(earnRewardCallback)) {}

bool UnlockableItem::TryUnlock() {
    const auto holds = [](const auto& condition) { return engine::Required(condition).IsMatch(); };
    // An empty condition list holds, so such an item unlocks at the first try.
    if (!std::ranges::all_of(_conditions, holds)) {
        return false;
    }
    ForceUnlock();
    return true;
}

void UnlockableItem::ForceUnlock() {
    Data().IsUnlocked = true;
    SaveSystem::Save(_savingKey, Data());
    SaveSystem::Save(kTapHintSeenKey, 0);
}

void UnlockableItem::ForceEarnReward() {
    SaveData& data = Data();
    if (!_earnRewardCallback) {
        throw engine::NullReferenceError(_savingKey + " has no reward to give");
    }
    // The callback runs before the flag is set and saved: if it throws, the reward still counts as
    // not earned and can be tried again.
    _earnRewardCallback();
    data.IsRewardEarned = true;
    SaveSystem::Save(_savingKey, data);
}

bool UnlockableItem::TryEarnReward() {
    if (IsEarnedReward() || !IsUnlocked()) {
        return false;
    }
    ForceEarnReward();
    return true;
}

UnlockableItem::SaveData& UnlockableItem::Data() const {
    if (!_data) {
        // The start flags matter only up to this load; setting them later leaves the cached state
        // as it is.
        _data = SaveSystem::LoadOrCreate(_savingKey, _fromStart);
    }
    return *_data;
}

}  // namespace meta
