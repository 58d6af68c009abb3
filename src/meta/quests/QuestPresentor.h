#pragma once

#include <memory>
#include <string>

#include "meta/quests/QuestData.h"
#include "meta/views/RewardPresentor.h"

namespace meta {

class QuestProgressBar : public engine::Component {
public:
    static void Describe(engine::Type<QuestProgressBar>& type);

    void UpdateView(int currentValue, int targetValue);

private:
    engine::Ref<engine::Text> _progressText;
    std::string _progressTextFormat = "{0}/{1}";
    std::string _completedText = "Collect!";
    engine::Ref<engine::Object> _completed;  ///< Active once the target is reached.
    engine::Ref<engine::Image> _filling;
};

/// The row of one running quest.
class QuestPresentor : public engine::Component {
public:
    static void Describe(engine::Type<QuestPresentor>& type);

    void UpdateView(std::shared_ptr<QuestData> data);
    /// Does nothing until the quest is done.
    void EarnRewardButton();

private:
    engine::Ref<engine::Text> _headerText;
    engine::Ref<engine::Image> _icon;
    engine::Ref<QuestProgressBar> _progressBar;
    engine::Ref<RewardPresentor> _pricePresentor;  ///< Shows the reward.
    std::shared_ptr<QuestData> _data;
};

}  // namespace meta
