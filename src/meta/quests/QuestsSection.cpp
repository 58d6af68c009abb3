/*
 * Shows the running quests of one pool and swaps them for a random draw when the pool's timer is
 * out. Init makes the timer and subscribes Update to QuestManager's change event, so each tick
 * redraws the rows and may start a refresh. Refresh itself removes and gives quests, which raises
 * the same event and runs Update again inside it.
 */
#include "meta/quests/QuestsSection.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "foundation/scene/CollectionExtensions.h"

namespace meta {

void QuestsSectionHeader::Describe(engine::Type<QuestsSectionHeader>& type) {
    type.Namespace("Main.UI.Quests");
    type.Field("_time", &QuestsSectionHeader::_time);
    type.Field("_sectionHeaderTextFormat", &QuestsSectionHeader::_sectionHeaderTextFormat);
}

void QuestsSectionHeader::SectionUpdate(const RealTimeTimer& timer) {
    // hh_mm_ss drops the sign, so without the clamp a timer 90 minutes overdue would show "1:30".
    const std::chrono::hh_mm_ss left(std::max(timer.RemainingTime(), engine::Ticks::zero()));
    _time->SetText(fmt::format(fmt::runtime(_sectionHeaderTextFormat), left.hours().count(),
                               left.minutes().count()));
}

void QuestsSection::Describe(engine::Type<QuestsSection>& type) {
    type.Namespace("Main.UI.Quests");
    type.Field("_header", &QuestsSection::_header);
    type.Field("_questPresentors", &QuestsSection::_questPresentors);
}

void QuestsSection::Init(std::string_view timerKey, const QuestsTypeInfo& info) {
    _timer.emplace(std::string(timerKey), info.RefusedTimeSeconds);
    _info = info;
    // Update needs the timer and the pool set above. Subscribing comes after it, so a refresh in
    // this first call does not come back here.
    Update();
    QuestManager::AnyQuestDataChanged->Add({this, &QuestsSection::Update});
}

void QuestsSection::OnDisable() {
    QuestManager::AnyQuestDataChanged->Remove({this, &QuestsSection::Update});
}

void QuestsSection::Update() {
    if (_timer->IsTimeOut()) {
        Refresh();
    }
    const QuestList quests = RunningOfPool();
    for (std::size_t row = 0; row < _questPresentors.size(); ++row) {
        _questPresentors[row]->GetObject().SetActive(row < quests.size());
        if (row < quests.size()) {
            _questPresentors[row]->UpdateView(quests[row]);
        }
    }
    _header->SectionUpdate(*_timer);
}

void QuestsSection::Refresh() {
    // First, since every removal and gift below comes back to Update.
    _timer->ResetTimerToNow();
    // RunningOfPool returns its own list, so removing quests does not disturb this loop.
    for (const std::shared_ptr<QuestData>& data : RunningOfPool()) {
        QuestManager::RemoveQuest(data);
    }

    std::vector<engine::Ref<Quest>> draw = _info.Quests;
    foundation::CollectionExtensions::Shuffle(draw);
    // A pool of 5 with a count of 3 gives the first 3 of the shuffled copy; a pool of 2 gives
    // both, with a warning.
    if (draw.size() < _info.AddedQuestCount) {
        engine::Log::Warning("массив квестов меньше чем количество добавляемых квестов");
    } else {
        draw.resize(_info.AddedQuestCount);
    }
    std::ranges::for_each(draw, QuestManager::GiveQuest);
}

QuestList QuestsSection::RunningOfPool() const {
    QuestList quests = QuestManager::QuestsData();
    std::erase_if(quests, [this](const std::shared_ptr<QuestData>& data) {
        // Matches by asset, so a quest listed in two pools belongs to both sections.
        return std::ranges::count(_info.Quests, data->Scriptable()) == 0;
    });
    return quests;
}

}  // namespace meta
