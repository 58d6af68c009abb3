#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/config/ObjectConfig.h"
#include "meta/quests/Quest.h"

namespace meta {

/// A pool of quests, of which each refresh gives a few.
struct QuestsTypeInfo {
    static void Describe(engine::Type<QuestsTypeInfo>& type);

    std::vector<engine::Ref<Quest>> Quests;
    std::uint32_t RefusedTimeSeconds = 86400;  ///< On the wall clock, between refreshes.
    std::uint32_t AddedQuestCount = 0;
};

class QuestsConfig : public foundation::ObjectConfig<QuestsConfig> {
public:
    static void Describe(engine::Type<QuestsConfig>& type);

    /// Unset for anything but the name of a quest in the quests' folder, so any text is safe.
    engine::Ref<Quest> FindQuest(const std::string& name) const;

    QuestsTypeInfo DailyQuests;
    QuestsTypeInfo WeeklyQuests;
    float UpdateQuestsTime = 0.9f;  ///< Seconds of game time between ticks.
    std::string ScriptablesResourcesPath = "Quests";
};

}  // namespace meta
