/*
 * Draws one running quest as a row with its header, progress and reward, and passes the button
 * press on to QuestManager. QuestPresentor turns the quest's float figures into whole numbers, and
 * QuestProgressBar decides from those alone whether to show the count or the completed text.
 * Collect makes its own check of the quest, so the bar's state does not decide whether a reward is
 * given.
 */
#include "meta/quests/QuestPresentor.h"

#include <cmath>

#include <fmt/core.h>

#include "meta/Saturate.h"
#include "meta/quests/QuestManager.h"
#include "meta/views/Share.h"

namespace meta {
namespace {

// Rounds down, so 9.7 of 10 reads as 9 and the bar does not show it as done too early.
int WholePart(float value) {
    return Saturate(std::llround(std::floor(value)));
}

}  // namespace

void QuestProgressBar::Describe(engine::Type<QuestProgressBar>& type) {
    type.Namespace("Main.UI.Quests");
    type.Field("_progressText", &QuestProgressBar::_progressText);
    type.Field("_progressTextFormat", &QuestProgressBar::_progressTextFormat);
    type.Field("_completedText", &QuestProgressBar::_completedText);
    type.Field("_completed", &QuestProgressBar::_completed);
    type.Field("_filling", &QuestProgressBar::_filling);
}

void QuestProgressBar::UpdateView(int currentValue, int targetValue) {
    const bool isDone = currentValue >= targetValue;
    _completed->SetActive(isDone);
    // The format is a field and not a literal, so it is checked only here, and a malformed one
    // throws. {0} is the current figure and {1} the target.
    _progressText->SetText(
        isDone ? _completedText
               : fmt::format(fmt::runtime(_progressTextFormat), currentValue, targetValue));
    _filling->SetFillAmount(Share(currentValue, targetValue));
}

void QuestPresentor::Describe(engine::Type<QuestPresentor>& type) {
    type.Namespace("Main.UI.Quests");
    type.Field("_headerText", &QuestPresentor::_headerText);
    type.Field("_icon", &QuestPresentor::_icon);
    type.Field("_progressBar", &QuestPresentor::_progressBar);
    type.Field("pricePresentor", &QuestPresentor::_pricePresentor);
    type.Operation("EarnRewardButton", &QuestPresentor::EarnRewardButton);
}

// With a start of 10, a value of 4 and a target score of 20, the bar gets 14 of 30.
void QuestPresentor::UpdateView(std::shared_ptr<QuestData> data) {
    _data = std::move(data);
    const Quest& quest = *engine::Required(_data).Scriptable();
    _headerText->SetText(quest.HeaderName);
    // EndValue counts from StartValue, so the figure that is held against it must too.
    _progressBar->UpdateView(WholePart(_data->StartValue() + _data->Value()),
                             WholePart(_data->EndValue()));
    _pricePresentor->UpdateView(quest.Reward);
}

void QuestPresentor::EarnRewardButton() {
    QuestManager::Collect(_data);
}

}  // namespace meta
