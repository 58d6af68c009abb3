/*
 * Holds the settings of the quest pools and finds a quest asset by name. Names can come from saved
 * records, so FindQuest takes only a plain file name before it builds a path from it. An unset
 * result is what makes QuestManager drop such a record on loading.
 */
#include "meta/quests/QuestsConfig.h"

#include <algorithm>

#include "engine/data/Assets.h"

namespace meta {
namespace {

constexpr std::size_t kLongestName = 200;  ///< Bytes; a file system takes 255 with the extension.

bool IsPlainName(std::string_view name) {
    // The letter is unsigned so that bytes above 127, as in UTF-8 names, do not count as below a
    // space. "Win_3" passes, while "../Win" is refused for its dots and slash.
    const auto steersPath = [](unsigned char letter) {
        return letter < ' ' || std::string_view("/\\.:#").find(letter) != std::string_view::npos;
    };
    return !name.empty() && name.size() <= kLongestName && std::ranges::none_of(name, steersPath);
}

}  // namespace

void QuestsTypeInfo::Describe(engine::Type<QuestsTypeInfo>& type) {
    type.Namespace("Main.Meta.Quests.Configuration");
    type.Field("Quests", &QuestsTypeInfo::Quests);
    type.Field("RefusedTimeSeconds", &QuestsTypeInfo::RefusedTimeSeconds);
    type.Field("AddedQuestCount", &QuestsTypeInfo::AddedQuestCount);
}

void QuestsConfig::Describe(engine::Type<QuestsConfig>& type) {
    type.Namespace("Main.Meta.Quests.Configuration");
    type.Field("DailyQuests", &QuestsConfig::DailyQuests);
    type.Field("WeeklyQuests", &QuestsConfig::WeeklyQuests);
    type.Field("UpdateQuestsTime", &QuestsConfig::UpdateQuestsTime);
    type.Field("ScriptablesResourcesPath", &QuestsConfig::ScriptablesResourcesPath);
}

engine::Ref<Quest> QuestsConfig::FindQuest(const std::string& name) const {
    if (!IsPlainName(name)) {
        return nullptr;
    }
    // With the default folder, "Win_3" loads "Quests/Win_3".
    return engine::Assets::Load<Quest>(ScriptablesResourcesPath + "/" + name);
}

}  // namespace meta
