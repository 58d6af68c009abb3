#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/time/WallClock.h"
#include "meta/quests/Quest.h"

namespace meta {

/// A running quest. Its progress is what its variable has done since StartData was taken.
class QuestData {
public:
    static void Describe(engine::Type<QuestData>& type);

    QuestData() = default;
    // The first two take the variable's record as it is now.
    QuestData(engine::Ref<Quest> quest, std::uint64_t startTicks);
    QuestData(engine::Ref<Quest> quest, std::uint64_t startTicks, std::uint64_t currentTicks);
    QuestData(engine::Ref<Quest> quest, std::uint64_t startTicks, std::uint64_t currentTicks,
              VariableData startData);

    /// Found by ScriptableName on first use. Unset when there is no such quest.
    engine::Ref<Quest> Scriptable() const;

    float Progress() const { return Completion().Progress(StartData, Current()); }
    float Value() const { return Completion().Value(StartData, Current()); }
    float StartValue() const { return Completion().StartValue(StartData, Current()); }
    float EndValue() const { return StartValue() + Completion().TargetScore(); }
    bool IsCompleted() const { return Progress() >= 1.0f; }

    /// Moves Time on, `dt` seconds of game time after the last call.
    void Tick(float dt);
    bool HasRunOut() const;
    /// As of the last tick. None for a quest with no time limit.
    std::optional<engine::Ticks> TryGetRemainingTime() const;

    std::string ScriptableName;
    VariableData StartData;
    std::uint64_t StartTime = 0;  ///< Both in ticks of the lifetime's clock.
    std::uint64_t Time = 0;

private:
    const ICompleteType& Completion() const;
    VariableData Current() const { return Scriptable()->AttachedVariable.GetData(); }
    /// This quest's own copy of a counted lifetime, set to StartTime and Time; else null.
    CountedLifeTime* Counted() const;

    mutable engine::Ref<Quest> _scriptable;
    mutable std::shared_ptr<CountedLifeTime> _lifeTime;
};

}  // namespace meta
