#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Global.h"
#include "meta/quests/QuestData.h"

namespace meta {

using QuestList = std::vector<std::shared_ptr<QuestData>>;

/// The saved list of running quests. A quest that is done stays until it is collected or runs out.
///
/// A handler of any of its events may give and remove quests.
class QuestManager {
public:
    static constexpr std::string_view QUESTS_COUNT_KEY = "Quests.Count";
    static constexpr std::string_view QUESTS_KEY = "Quests.";

    /// In the order they were given. Loaded on first use.
    static const QuestList& QuestsData();

    /// Throws when `quest` is unset.
    static void GiveQuest(engine::Ref<Quest> quest);
    /// Nothing happens for a quest that is not running.
    static void RemoveQuest(std::shared_ptr<QuestData> data);
    /// Gives the reward and removes the quest, if it is running and done.
    static void Collect(std::shared_ptr<QuestData> data);
    /// Moves the lifetimes on by `dt` seconds of game time, and removes the quests that ran out.
    static void Tick(float dt);

    static void SaveQuestsData();
    /// A record that is missing, unreadable or of no known quest is dropped, with a warning.
    static void LoadQuests();

    /// Whether ticks and removals are saved at once. Gifts always are.
    static bool IsAutoSave();
    static void SetIsAutoSave(bool autoSave);

    static inline engine::Global<engine::Event<const QuestData&>> QuestReceived;
    // These two come before the removal, with the quest's place in the list.
    static inline engine::Global<engine::Event<const QuestData&, int>> QuestRemoved;
    static inline engine::Global<engine::Event<const QuestData&, int>> CompletionTimeOut;
    /// After every gift, removal and tick.
    static inline engine::Global<engine::Event<>> AnyQuestDataChanged;
};

}  // namespace meta
