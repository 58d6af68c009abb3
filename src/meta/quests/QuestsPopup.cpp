/*
 * Sets up the daily and weekly sections when the popup awakes, each with its own pool and its own
 * timer key, so that the two refresh independently of each other.
 */
#include "meta/quests/QuestsPopup.h"

#include "meta/quests/QuestsSection.h"

namespace meta {

void QuestsPopup::Describe(engine::Type<QuestsPopup>& type) {
    type.Namespace("Main.UI.Quests");
    type.Extends<Popup>();
    type.Field("_dailySecton", &QuestsPopup::_dailySecton);
    type.Field("_weeklySecton", &QuestsPopup::_weeklySecton);
}

void QuestsPopup::OnAwake() {
    const engine::Ref<QuestsConfig> config = QuestsConfig::Instance();
    _dailySecton->Init(PREFS_KEY_DAILY, config->DailyQuests);
    _weeklySecton->Init(PREFS_KEY_WEEKLY, config->WeeklyQuests);
}

}  // namespace meta
