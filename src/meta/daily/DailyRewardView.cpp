/*
 * Shows one day's reward in a cell, working only from the values its caller passes in. UpdateView
 * and SetDue change separate parts, so refreshing a cell takes both calls.
 */
#include "meta/daily/DailyRewardView.h"

#include <fmt/core.h>

namespace meta {

void DailyRewardView::Describe(engine::Type<DailyRewardView>& type) {
    type.Namespace("Main.UI.StickyFactor");
    type.Field("_dayText", &DailyRewardView::_dayText);
    type.Field("_dayTextFormat", &DailyRewardView::_dayTextFormat);
    type.Field("_header", &DailyRewardView::_header);
    type.Field("_earnedToggle", &DailyRewardView::_earnedToggle);
    type.Field("_dueToggle", &DailyRewardView::_dueToggle);
    type.Field("_rewardView", &DailyRewardView::_rewardView);
}

void DailyRewardView::UpdateView(std::shared_ptr<IReward> reward, int dayIndex, bool isEarned) {
    _reward = std::move(reward);
    _isEarned = isEarned;
    // The pattern comes from data, so fmt can only check it at run time and throws on a malformed
    // one. Index 0 with the default pattern reads "day 1".
    _dayText->SetText(fmt::format(fmt::runtime(_dayTextFormat), dayIndex + 1));
    _earnedToggle->SetActive(isEarned);
    if (_rewardView) {
        // Passes the member, because the parameter was moved from above.
        _rewardView->UpdateView(_reward);
    }
}

void DailyRewardView::SetDue(bool isDue) {
    if (_dueToggle) {
        _dueToggle->SetActive(isDue);
    }
}

}  // namespace meta
