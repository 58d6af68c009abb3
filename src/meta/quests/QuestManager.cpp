/*
 * Keeps the one list of running quests, loads it on first use and saves it as it changes.
 * Functions that read the list go through Running, so they never meet an unloaded one. Handlers of
 * the events may call back in and change the list, so quests are erased by pointer and not by an
 * index taken before an event. Records are keyed by place, from "Quests.0" up, with their count
 * under a separate key.
 */
#include "meta/quests/QuestManager.h"

#include <algorithm>
#include <stdexcept>

#include "shell/saving/SaveSystem.h"

namespace meta {
namespace {

using shell::SaveSystem;

/// Far more than anyone runs; it keeps a damaged count from stalling the start.
constexpr int kMostSavedQuests = 256;

struct State {
    // Unset means not loaded yet; an empty list is a loaded one and is not read again.
    std::optional<QuestList> running;
    bool isAutoSave = true;
};

engine::Global<State> state;

QuestList& Running() {
    if (!state->running) {
        QuestManager::LoadQuests();
    }
    return *state->running;
}

// Compares pointers, so another QuestData of the same quest does not match, and null is found
// nowhere.
std::optional<int> PlaceOf(const std::shared_ptr<QuestData>& data) {
    const auto found = std::ranges::find(Running(), data);
    if (found == Running().end()) {
        return std::nullopt;
    }
    return static_cast<int>(found - Running().begin());
}

std::string KeyOf(int index) {
    return std::string(QuestManager::QUESTS_KEY) + std::to_string(index);
}

/// Throws a DataError that says why the record is of no use.
QuestData ReadRecord(const std::string& key) {
    const auto text = SaveSystem::Load<std::string>(key);
    if (text.empty()) {
        throw engine::DataError("the record is missing");
    }
    auto data = engine::FromJson<QuestData>(text);
    const TrackingVariableType kind = data.StartData.Type;
    if (kind != TrackingVariableType::Int && kind != TrackingVariableType::Float) {
        throw engine::DataError("its variable is of no known type");
    }
    if (!data.Scriptable()) {
        throw engine::DataError("it names no known quest");
    }
    return data;
}

void AutoSave() {
    if (state->isAutoSave) {
        QuestManager::SaveQuestsData();
    }
}

}  // namespace

const QuestList& QuestManager::QuestsData() {
    return Running();
}

void QuestManager::GiveQuest(engine::Ref<Quest> quest) {
    if (!quest) {
        throw std::invalid_argument("quest is null");
    }
    const auto* counted = dynamic_cast<const CountedLifeTime*>(quest->LifeTime.get());
    // The start is 0 when the lifetime is not a counted one, as no clock of that kind runs.
    const auto data =
        std::make_shared<QuestData>(quest, counted != nullptr ? counted->InitStartTime() : 0);
    Running().push_back(data);
    // All of it, since the earlier records may have moved up since they were saved.
    SaveQuestsData();
    QuestReceived->Invoke(*data);
    AnyQuestDataChanged->Invoke();
}

void QuestManager::RemoveQuest(std::shared_ptr<QuestData> data) {
    if (const std::optional<int> place = PlaceOf(data)) {
        QuestRemoved->Invoke(*data, *place);
        // The place may be out of date by now, since a QuestRemoved handler can change the list.
        std::erase(Running(), data);
        AnyQuestDataChanged->Invoke();
        AutoSave();
    }
}

void QuestManager::Collect(std::shared_ptr<QuestData> data) {
    // After the first success the quest is off the list, so a repeated call gives no second
    // reward.
    if (PlaceOf(data) && data->IsCompleted()) {
        engine::Required(data->Scriptable()->Reward).TakeReward();
        RemoveQuest(std::move(data));
    }
}

void QuestManager::Tick(float dt) {
    QuestList ranOut;
    // The size is read anew on each pass and the quest is held by its own pointer, because a
    // handler may change the list. Erasing waits until after the loop, so places stay true: if the
    // first two of three quests run out, handlers get 0 and 1, not 0 twice.
    for (int index = 0; index < std::ssize(Running()); ++index) {
        const std::shared_ptr<QuestData> data = Running()[index];
        data->Tick(dt);
        if (data->HasRunOut()) {
            ranOut.push_back(data);
            CompletionTimeOut->Invoke(*data, index);
        }
    }
    for (const std::shared_ptr<QuestData>& data : ranOut) {
        std::erase(Running(), data);
    }
    AutoSave();
    AnyQuestDataChanged->Invoke();
}

void QuestManager::SaveQuestsData() {
    const int count = static_cast<int>(Running().size());
    // Going from 3 quests to 2 leaves the old "Quests.2" in the save, but loading stops at the
    // count and does not read it.
    SaveSystem::Save(QUESTS_COUNT_KEY, count);
    for (int index = 0; index < count; ++index) {
        SaveSystem::Save(KeyOf(index), *Running()[index]);
    }
}

void QuestManager::LoadQuests() {
    const int count = std::min(SaveSystem::Load(QUESTS_COUNT_KEY, 0), kMostSavedQuests);
    QuestList loaded;
    for (int index = 0; index < count; ++index) {
        try {
            loaded.push_back(std::make_shared<QuestData>(ReadRecord(KeyOf(index))));
        } catch (const engine::DataError& error) {
            SaveSystem::WarnUnreadable(KeyOf(index), error.what());
        }
    }
    // Replaces the list only once all records are read. A dropped record closes the gap, so later
    // quests can sit at a lower place than their key says until the next save.
    state->running = std::move(loaded);
}

bool QuestManager::IsAutoSave() {
    return state->isAutoSave;
}

void QuestManager::SetIsAutoSave(bool autoSave) {
    state->isAutoSave = autoSave;
}

}  // namespace meta
