/*
 * Raises a saved level one step at a time and passes it to the subclass, which supplies the key's
 * ending and the effect.
 */
#include "meta/upgrades/UpgradeBehavior.h"

#include "meta/Saturate.h"
#include "shell/saving/SaveSystem.h"

namespace meta {

void UpgradeBehavior::Describe(engine::Type<UpgradeBehavior>& type) {
    type.Namespace("Main.Meta.Shop.Upgrades");
    type.Field("_upgradeAction", &UpgradeBehavior::_upgradeAction);
    type.Operation("Upgrade", &UpgradeBehavior::Upgrade);
    type.Operation("Init", &UpgradeBehavior::Init);
}

int UpgradeBehavior::Level() const {
    return shell::SaveSystem::Load(PrefsKey(), 0);
}

void UpgradeBehavior::Upgrade() {
    // Added as long long, since INT_MAX + 1 would overflow an int.
    const int next = Saturate(Level() + 1LL);
    shell::SaveSystem::Save(PrefsKey(), next);
    SetLevelInternal(next);
    foundation::FireIfSet(_upgradeAction);
}

}  // namespace meta
