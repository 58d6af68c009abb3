/*
 * Ties a saved quest record to its Quest asset and works out how far its lifetime has run. Only
 * the name, the start data and the two times are registered; the asset and the lifetime copy are
 * rebuilt from them on demand. Tick, HasRunOut and TryGetRemainingTime all go through Counted,
 * which first sets that copy from the record.
 */
#include "meta/quests/QuestData.h"

#include "meta/quests/QuestsConfig.h"

namespace meta {

void QuestData::Describe(engine::Type<QuestData>& type) {
    type.Namespace("Main.Meta.Quests");
    type.Field("ScriptableName", &QuestData::ScriptableName);
    type.Field("StartData", &QuestData::StartData);
    type.Field("StartTime", &QuestData::StartTime);
    type.Field("Time", &QuestData::Time);
}

QuestData::QuestData(engine::Ref<Quest> quest, std::uint64_t startTicks)
    : QuestData(quest, startTicks, startTicks) {}

QuestData::QuestData(engine::Ref<Quest> quest, std::uint64_t startTicks, std::uint64_t currentTicks)
    : QuestData(quest, startTicks, currentTicks, quest->AttachedVariable.GetData()) {}

QuestData::QuestData(engine::Ref<Quest> quest, std::uint64_t startTicks, std::uint64_t currentTicks,
                     VariableData startData)
    : ScriptableName(quest->Name()),
      StartData(std::move(startData)),
      StartTime(startTicks),
      Time(currentTicks),
      _scriptable(quest) {}

engine::Ref<Quest> QuestData::Scriptable() const {
    if (!_scriptable) {
        _scriptable = QuestsConfig::Instance()->FindQuest(ScriptableName);
    }
    return _scriptable;
}

void QuestData::Tick(float dt) {
    if (CountedLifeTime* counted = Counted()) {
        counted->Tick(dt);
        // Counted overwrites CurrentTicks from Time on every call, so a tick kept only in the copy
        // would be lost.
        Time = counted->CurrentTicks;
    }
}

bool QuestData::HasRunOut() const {
    const CountedLifeTime* counted = Counted();
    // A lifetime of another kind has no copy and is asked on the asset itself.
    const ILifeTime* lifeTime = counted != nullptr ? counted : Scriptable()->LifeTime.get();
    return lifeTime != nullptr && lifeTime->Progress() >= 1.0f;
}

std::optional<engine::Ticks> QuestData::TryGetRemainingTime() const {
    if (const CountedLifeTime* counted = Counted()) {
        return engine::Ticks(counted->RemainingTicks());
    }
    return std::nullopt;
}

const ICompleteType& QuestData::Completion() const {
    return engine::Required(Scriptable()->CompletionType);
}

CountedLifeTime* QuestData::Counted() const {
    if (!_lifeTime) {
        const auto* pattern = dynamic_cast<const CountedLifeTime*>(Scriptable()->LifeTime.get());
        if (pattern == nullptr) {
            return nullptr;
        }
        // The asset is shared by every quest given from it, so the times must go into a copy.
        _lifeTime = pattern->Clone();
    }
    _lifeTime->StartTicks = StartTime;
    _lifeTime->CurrentTicks = Time;
    return _lifeTime.get();
}

}  // namespace meta
