/*
 * Turns a stream of wins into skins for the hands. Each win raises a saved count, and then the
 * first locked shop item is asked for its progress. When that is full, the item is unlocked, the
 * count restarts, the popup opens and the skins are opened in the hand services. All state of its
 * own lives in SaveSystem under four keys, so the static methods can be called in any order.
 */
#include "meta/unlocks/UnlockHandler.h"

#include <algorithm>

#include "meta/Saturate.h"
#include "meta/shop/ShopConfig.h"
#include "meta/skins/SkinRecords.h"
#include "meta/skins/SkinsManager.h"
#include "shell/popups/GameScreen.h"
#include "shell/saving/SaveSystem.h"

namespace meta {
namespace {

using shell::SaveSystem;

constexpr std::string_view kUnlockedCountKey = "UnlockedCounter";
constexpr std::string_view kFirstUnlockKey = "FirstUnlockReceived";
constexpr std::string_view kTooltipKey = "TooltipShoved";

int LoadCount(std::string_view key) {
    // A negative saved value reads as 0.
    return std::max(SaveSystem::Load(key, 0), 0);
}

void CountOne(std::string_view key) {
    // The sum is taken as long long, so a count at the int limit does not overflow before Saturate
    // sees it.
    SaveSystem::Save(key, Saturate(LoadCount(key) + 1LL));
}

/// Looks into a chest, but not into the chests inside that.
HandSkinConfiguration::Skins SkinsOf(const std::shared_ptr<IReward>& reward) {
    const auto* chest = dynamic_cast<const ChestReward*>(reward.get());
    HandSkinConfiguration::Skins skins;
    // A reward that is no chest is treated as a list of one. A null reward passes through as well
    // and yields no skins, since dynamic_cast of null is null.
    for (const auto& part : chest != nullptr ? chest->Rewards : std::vector{reward}) {
        if (const auto* unlock = dynamic_cast<const UnlockSkin*>(part.get())) {
            skins.push_back(unlock->SkinData);
        }
    }
    return skins;
}

/// The right hand always puts its new glove on, the left only in place of its first.
void HandOut(engine::Ref<HandSkinData> skin) {
    HandSkinService& hand = SkinsManager::ServiceOf(skin->Type);
    const int index = SkinsManager::IndexOf(skin);
    hand.OpenSkin(index);
    if (skin->Type == HandType::Right || hand.SelectedSkinIndex() == 0) {
        hand.SetSelectedSkinIndex(index);
    }
}

}  // namespace

engine::Ref<ShopConfig> UnlockHandler::Config() {
    return ShopConfig::Instance();
}

bool UnlockHandler::TryShowUnlockProgress() {
    // Saved before progress is read, so that a condition on this key includes the present win:
    // with a goal of 5, the fifth win gives 1 and not 0.8.
    CountOne(PrefsKey);
    // Picked before the unlock below, after which another item could be the first locked one.
    const engine::Ref<ShopItem> item = GetNextLocked();
    if (!item) {
        return false;
    }

    const float progress = item->GetProgress();
    // The second test accepts a float quotient that ends just short of 1.
    const bool isFull = progress >= 1.0f || engine::Approximately(progress, 1.0f);
    if (isFull) {
        if (!item->Test) {
            item->ForceUnlock();
        }
        SaveSystem::Save(PrefsKey, 0);
    }

    const HandSkinConfiguration::Skins skins = SkinsOf(item->Reward());
    // An item without skins may already be unlocked and the count reset here; only the popup and
    // the unlock counter are passed over.
    if (skins.empty()) {
        return false;
    }
    shell::GameScreen::Instance()->OpenUnlockPopup(skins.front(), isFull ? 1.0f : progress);
    if (isFull) {
        std::ranges::for_each(skins, HandOut);
        // Has to come before CountOne, after which the count is no longer 0.
        if (UnlockedCount() == 0) {
            SetFirstUnlockReceived();
        }
        CountOne(kUnlockedCountKey);
    }
    return true;
}

engine::Ref<ShopItem> UnlockHandler::GetNextLocked() {
    auto locked = Config()->GetLocked();
    return locked.empty() ? nullptr : locked.front();
}

int UnlockHandler::WinCount() {
    return LoadCount(PrefsKey);
}

int UnlockHandler::UnlockedCount() {
    return LoadCount(kUnlockedCountKey);
}

bool UnlockHandler::FirstUnlockReceived() {
    return LoadCount(kFirstUnlockKey) == 1;
}

void UnlockHandler::SetFirstUnlockReceived() {
    SaveSystem::Save(kFirstUnlockKey, 1);
}

bool UnlockHandler::ShopTooltipShoved() {
    return LoadCount(kTooltipKey) == 1;
}

void UnlockHandler::SetShopTooltipShoved() {
    SaveSystem::Save(kTooltipKey, 1);
}

}  // namespace meta
