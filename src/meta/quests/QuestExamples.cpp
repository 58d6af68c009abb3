/*
 * Gives a quest, lists the running ones in panels and drives their clocks, all through
 * QuestManager. While the window is enabled, TickForever calls QuestManager::Tick, which raises
 * AnyQuestDataChanged, and that brings control back to UpdatePanels to redraw the rows. Each panel
 * keeps the data it was last given, so its Collect acts on the quest it shows.
 */
#include "meta/quests/QuestExamples.h"

#include <fmt/core.h>

#include "engine/scene/Instantiate.h"
#include "meta/quests/QuestManager.h"

namespace meta {
namespace {

std::string TimeText(std::optional<engine::Ticks> remaining) {
    if (!remaining) {
        return "infinity";
    }
    // Hours are not wrapped into days and nothing is padded with zeros: 90061 seconds give
    // "25:1:1".
    const std::chrono::hh_mm_ss time(*remaining);
    return fmt::format("{0}:{1}:{2}", time.hours().count(), time.minutes().count(),
                       time.seconds().count());
}

}  // namespace

void AddQuest::Describe(engine::Type<AddQuest>& type) {
    type.Namespace("Main.Meta.Quests");
    type.Field("SO", &AddQuest::SO);
    type.Operation("Give", &AddQuest::Give);
}

void AddQuest::Give() {
    QuestManager::GiveQuest(SO);
}

void QuestPanel::Describe(engine::Type<QuestPanel>& type) {
    type.Namespace("Main.Meta.Quests");
    type.Field("_name", &QuestPanel::_name);
    type.Field("_description", &QuestPanel::_description);
    type.Field("_progress", &QuestPanel::_progress);
    type.Field("_startValue", &QuestPanel::_startValue);
    type.Field("_currentValue", &QuestPanel::_currentValue);
    type.Field("_endValue", &QuestPanel::_endValue);
    type.Field("_remainingTime", &QuestPanel::_remainingTime);
    type.Field("_collectButton", &QuestPanel::_collectButton);
    type.Operation("Collect", &QuestPanel::Collect);
}

void QuestPanel::UpdateView(std::shared_ptr<QuestData> data) {
    _data = std::move(data);
    const Quest& quest = *engine::Required(_data).Scriptable();
    _name->SetText(quest.HeaderName);
    _description->SetText(quest.Description);
    _progress->SetValue(_data->Progress());
    _startValue->SetText(fmt::format("{}", _data->StartValue()));
    _currentValue->SetText(fmt::format("{}", _data->Value()));
    _endValue->SetText(fmt::format("{}", _data->EndValue()));
    _remainingTime->SetText(TimeText(_data->TryGetRemainingTime()));
    _collectButton->SetActive(_data->IsCompleted());
}

void QuestPanel::Collect() {
    QuestManager::Collect(_data);
}

void QuestsWindow::Describe(engine::Type<QuestsWindow>& type) {
    type.Namespace("Main.Meta.Quests");
    type.Field("_panelTemplate", &QuestsWindow::_panelTemplate);
    type.Field("_parent", &QuestsWindow::_parent);
    type.Field("_updateDelay", &QuestsWindow::_updateDelay);
}

void QuestsWindow::OnEnable() {
    // This setting belongs to the whole manager, and OnDisable leaves it on.
    QuestManager::SetIsAutoSave(true);
    QuestManager::AnyQuestDataChanged->Add({this, &QuestsWindow::UpdatePanels});
    // The event tells only of later changes, so quests that already run need this first call.
    UpdatePanels();
    StartRoutine(TickForever());
}

void QuestsWindow::OnDisable() {
    QuestManager::AnyQuestDataChanged->Remove({this, &QuestsWindow::UpdatePanels});
    StopAllRoutines();
}

void QuestsWindow::UpdatePanels() {
    // A copy, so the list stays the same for both loops and its quests stay alive.
    const QuestList quests = QuestManager::QuestsData();
    while (_panels.size() < quests.size()) {
        _panels.push_back(engine::Instantiate(_panelTemplate, _parent));
    }
    for (std::size_t index = 0; index < _panels.size(); ++index) {
        // Panels are reused and never destroyed: after a drop from 5 quests to 3, the last two are
        // hidden and wait for new quests.
        _panels[index]->GetObject().SetActive(index < quests.size());
        if (index < quests.size()) {
            _panels[index]->UpdateView(quests[index]);
        }
    }
}

engine::Routine QuestsWindow::TickForever() const {
    while (true) {
        co_await engine::Seconds(_updateDelay);
        QuestManager::Tick(_updateDelay);
    }
}

}  // namespace meta
