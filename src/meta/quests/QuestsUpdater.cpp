/*
 * Creates a persistent object that ticks the running quests at the configured interval.
 * CreateUpdater does so only if quests are enabled.
 */
#include "meta/quests/QuestsUpdater.h"

#include "engine/core/Log.h"
#include "engine/time/Time.h"
#include "meta/MetaGameConfig.h"
#include "meta/quests/QuestManager.h"
#include "meta/quests/QuestsConfig.h"

namespace meta {

void QuestsUpdater::Describe(engine::Type<QuestsUpdater>& type) {
    type.Namespace("Main.Meta.Quests");
}

void QuestsUpdater::CreateUpdater() {
    if (MetaGameConfig::Instance()->EnableQuests()) {
        const engine::Ref<engine::Object> object = engine::Object::Create("Quests Updater");
        object->MakePersistent();
        object->AddComponent<QuestsUpdater>();
    }
}

engine::Routine QuestsUpdater::TickForever() {
    while (true) {
        co_await engine::Seconds(QuestsConfig::Instance()->UpdateQuestsTime);
        const double now = engine::Time::Now();
        // Measures the time that really passed, as a wait can overrun its delay: from 11.5 to 12.5
        // gives 1. The new time is stored before the tick, so a tick that throws is not counted
        // twice.
        const auto dt = static_cast<float>(now - std::exchange(_lastTickTime, now));
        // A handler that throws must not stop the quests' clocks for the rest of the run.
        engine::Guarded(this, [dt] { QuestManager::Tick(dt); });
    }
}

}  // namespace meta
