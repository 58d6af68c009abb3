/*
 * Moves a chain held in memory to another level and tells its listeners.
 */
#include "meta/upgrades/Upgrades.h"

namespace meta {

void UnsavedUpgrades::SetCurrentUpgradeIndex(int index) {
    // If FitIndex throws, the old index stays and no event is raised. The index is stored first
    // because CurrentUpgrade reads it.
    _currentUpgradeIndex = FitIndex(index);
    _upgraded.Invoke(CurrentUpgrade());
}

void MonoUpgrades::Describe(engine::Type<MonoUpgrades>& type) {
    type.Namespace("Main.Meta.Upgrades");
    type.Field("Upgrades", &MonoUpgrades::_upgrades);
    type.Field("IsLoopedUpgrades", &MonoUpgrades::_isLoopedUpgrades);
    type.Operation("SetCurrentUpgradeIndex", &MonoUpgrades::SetCurrentUpgradeIndex);
    type.Operation("SetIsLoopedUpgrades", &MonoUpgrades::SetIsLoopedUpgrades);
}

}  // namespace meta
