#pragma once

#include "meta/shop/ShopItem.h"
#include "meta/upgrades/UpgradeContainer.h"
#include "meta/upgrades/Upgrades.h"

namespace meta {

/// Shows how a level carries data.
class UpgradeExample : public Upgrade {
public:
    static void Describe(engine::Type<UpgradeExample>& type);

    int Damage = 0;
};

/// Shows how chains are followed through typed views: it logs each level that they reach.
class UpgradeViewExample : public engine::Component {
public:
    static void Describe(engine::Type<UpgradeViewExample>& type);

private:
    void OnCreate() override;
    void OnDestroy() override;

    engine::Ref<ShopItem> _item;
    engine::Ref<MonoUpgrades> _monoUpgrades;
    std::unique_ptr<UpgradeContainer<UpgradeExample>> _itemView;
    std::unique_ptr<UpgradeContainer<UpgradeExample>> _monoView;
};

}  // namespace meta
