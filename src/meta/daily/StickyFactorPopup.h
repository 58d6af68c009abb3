#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "shell/popups/Popup.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace meta {

class DailyRewardView;
class StickyFactorConfig;

/// The daily reward: one step of a track for each day on which the player comes back. A reward that
/// is not collected waits, and no day is skipped. A track that does not loop gives its last day's
/// reward on every day after its end.
class StickyFactorPopup : public shell::Popup {
public:
    static constexpr std::string_view PREFS_TIMER_KEY = "Meta.Daily.Timer";
    static constexpr std::string_view PREFS_CAN_EARN_KEY = "Meta.Daily.CanTake";
    static constexpr std::string_view PREFS_LAST_EARN_COUNT_KEY = "Meta.Daily.LEarnCount";

    static void Describe(engine::Type<StickyFactorPopup>& type);

    /// When a day has passed, makes a reward available and counts the next day from now.
    static void RequestToResetBlocker();
    /// Read from the save once in a run.
    static bool CanEarn();
    static void SetCanEarn(bool value);
    /// RequestToResetBlocker, then CanEarn.
    static bool CanShow();

    /// Collects and stays open; with nothing to collect, closes.
    void CollectButton();

private:
    void OnAwake() override;
    void OnEnable() override { RequestToResetBlocker(); }
    void OnPopupStart() override;

    bool TryCollect();
    void UpdateViews();

    std::vector<engine::Ref<DailyRewardView>> _dailyRewardViews;
    engine::Ref<engine::Text> _collectText;
    engine::Ref<engine::Image> _collectTextBg;
    engine::Color _canCollectColor{1.0f, 0.9216f, 0.0157f, 1.0f};
    engine::Color _collectedColor = engine::kWhite;
    std::string _canCollectText = "collect!";
    std::string _collectedText = "close";
    engine::Callbacks<> _onCollected;
    engine::Ref<StickyFactorConfig> _config;
};

}  // namespace meta
