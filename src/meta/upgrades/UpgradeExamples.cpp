/*
 * Follows two chains, one of a shop item and one in the scene, and logs the damage of each level
 * they reach. OnCreate makes a typed view of each chain and listens to it; OnDestroy drops both
 * views.
 */
#include "meta/upgrades/UpgradeExamples.h"

#include "engine/core/Log.h"

namespace meta {

void UpgradeExample::Describe(engine::Type<UpgradeExample>& type) {
    type.Namespace("Main.Meta.Upgrades");
    type.Extends<Upgrade>();
    type.Field("Damage", &UpgradeExample::Damage);
}

void UpgradeViewExample::Describe(engine::Type<UpgradeViewExample>& type) {
    type.Namespace("Main.Meta.Upgrades");
    type.Field("_item", &UpgradeViewExample::_item);
    type.Field("_monoUpgrades", &UpgradeViewExample::_monoUpgrades);
}

void UpgradeViewExample::OnCreate() {
    // Throws std::bad_cast if the chain holds a level that is no UpgradeExample.
    _itemView = _item->GetContainer<UpgradeExample>();
    _itemView->TypedUpgraded.Add([](const std::shared_ptr<UpgradeExample>& level) {
        engine::Log::Info("current scriptable Damage equal: {}", engine::Required(level).Damage);
    });
    _monoView = _monoUpgrades->GetContainer<UpgradeExample>();
    _monoView->TypedUpgraded.Add([](const std::shared_ptr<UpgradeExample>& level) {
        engine::Log::Info("current mono Damage equal: {}", engine::Required(level).Damage);
    });
}

void UpgradeViewExample::OnDestroy() {
    // Destroying a view removes its handler from the holder, and the lambda goes with the view's
    // own event.
    _itemView.reset();
    _monoView.reset();
}

}  // namespace meta
