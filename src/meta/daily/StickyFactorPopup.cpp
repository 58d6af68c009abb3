#include "meta/daily/StickyFactorPopup.h"

#include "meta/RealTimeTimer.h"
#include "meta/daily/DailyRewardView.h"
#include "meta/daily/StickyFactorConfig.h"
#include "shell/saving/SaveSystem.h"

namespace meta {
namespace {

using shell::SaveSystem;

engine::Global<std::optional<RealTimeTimer>> realTimeTimer;
engine::Global<std::optional<bool>> canEarn;

int EarnedDays() {
    return SaveSystem::Load(StickyFactorPopup::PREFS_LAST_EARN_COUNT_KEY, 0);
}

/// A shop item refuses to sell a complete chain again, but a track that does not loop comes to rest
/// on its last day and pays that day's reward again on every day after it.
bool BuyDay(ShopItem& track) {
    const bool isOver =
        track.IsUpgradable && track.CurrentUpgradeIndex() + 1 == std::ssize(track.Upgrades);
    if (!isOver || !track.IsUnlocked()) {
        return track.TryBuy();
    }
    return track.Upgrades.back().TryBuy();
}

}  // namespace

void StickyFactorPopup::Describe(engine::Type<StickyFactorPopup>& type) {
    type.Namespace("Main.UI.StickyFactor");
    type.Extends<Popup>();
    type.Field("_dailyRewardViews", &StickyFactorPopup::_dailyRewardViews);
    type.Field("_collectText", &StickyFactorPopup::_collectText);
    type.Field("_collectTextBg", &StickyFactorPopup::_collectTextBg);
    type.Field("_canCollectColor", &StickyFactorPopup::_canCollectColor);
    type.Field("_collectedColor", &StickyFactorPopup::_collectedColor);
    type.Field("_canCollectText", &StickyFactorPopup::_canCollectText);
    type.Field("_collectedText", &StickyFactorPopup::_collectedText);
    type.Field("_onCollected", &StickyFactorPopup::_onCollected);
    type.Operation("CollectButton", &StickyFactorPopup::CollectButton);
}

void StickyFactorPopup::RequestToResetBlocker() {
    const StickyFactorConfig& config = *StickyFactorConfig::Instance();
    std::optional<RealTimeTimer>& timer = *realTimeTimer;
    if (!timer) {
        timer.emplace(std::string(PREFS_TIMER_KEY), config.DelayBetweenNextRewardInSeconds);
    }
    if (!timer->IsTimeOut()) {
        return;
    }
    SetCanEarn(true);
    timer->ResetTimerToNow();
    // Step 0 is where the track starts, and no day's reward.
    if (EarnedDays() >= std::ssize(config.Rewards->Upgrades) - 1) {
        SaveSystem::Save(PREFS_LAST_EARN_COUNT_KEY, 0);
    }
}

bool StickyFactorPopup::CanEarn() {
    if (!*canEarn) {
        *canEarn = SaveSystem::Load(PREFS_CAN_EARN_KEY, 1) == 1;
    }
    return **canEarn;
}

void StickyFactorPopup::SetCanEarn(bool value) {
    *canEarn = value;
    SaveSystem::Save(PREFS_CAN_EARN_KEY, value ? 1 : 0);
}

bool StickyFactorPopup::CanShow() {
    RequestToResetBlocker();
    return CanEarn();
}

void StickyFactorPopup::CollectButton() {
    // The button is the only way out, so a step that cannot be bought closes the popup too.
    if (!CanEarn() || !TryCollect()) {
        Close();
    }
}

void StickyFactorPopup::OnAwake() {
    _config = StickyFactorConfig::Instance();
}

void StickyFactorPopup::OnPopupStart() {
    RequestToResetBlocker();
    UpdateViews();
}

bool StickyFactorPopup::TryCollect() {
    ShopItem& track = *_config->Rewards;
    // Before the purchase, which takes a looped track from its last day back to 0.
    const int day = track.CurrentUpgradeIndex() + 1;
    if (!BuyDay(track)) {
        return false;
    }
    SetCanEarn(false);
    SaveSystem::Save(PREFS_LAST_EARN_COUNT_KEY, day);
    UpdateViews();
    _onCollected.Invoke();
    return true;
}

void StickyFactorPopup::UpdateViews() {
    const std::vector<Product>& days = _config->Rewards->Products;
    const int earned = EarnedDays();
    for (int day = 0; day < std::ssize(days); ++day) {
        DailyRewardView& cell = *_dailyRewardViews.at(day);
        cell.UpdateView(days[day].Reward(), day, day < earned);
        cell.SetDue(CanEarn() && day == earned);
    }
    _collectText->SetText(CanEarn() ? _canCollectText : _collectedText);
    _collectTextBg->SetColor(CanEarn() ? _canCollectColor : _collectedColor);
}

}  // namespace meta
