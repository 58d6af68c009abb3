#pragma once

#include <memory>
#include <string>

#include "meta/views/RewardPresentor.h"

namespace meta {

/// The cell of one day of the daily reward.
class DailyRewardView : public engine::Component {
public:
    static void Describe(engine::Type<DailyRewardView>& type);

    /// `dayIndex` counts from 0, the text from 1.
    void UpdateView(std::shared_ptr<IReward> reward, int dayIndex, bool isEarned);
    /// Marks it as the one that can be collected now.
    void SetDue(bool isDue);

    const std::shared_ptr<IReward>& Reward() const { return _reward; }
    bool IsEarned() const { return _isEarned; }

private:
    engine::Ref<engine::Text> _dayText;
    std::string _dayTextFormat = "day {0}";
    engine::Ref<engine::Text> _header;
    engine::Ref<engine::Object> _earnedToggle;
    engine::Ref<engine::Object> _dueToggle;    ///< Optional.
    engine::Ref<RewardPresentor> _rewardView;  ///< Optional.
    bool _isEarned = false;
    std::shared_ptr<IReward> _reward;
};

}  // namespace meta
