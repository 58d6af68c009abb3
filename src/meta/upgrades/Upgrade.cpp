/*
 * Registers the levels of an upgrade chain and the priced step that wraps one. Only the currency
 * level has fields to register, the two that its TakeReward pays out from.
 */
#include "meta/upgrades/Upgrade.h"

namespace meta {

void Upgrade::Describe(engine::Type<Upgrade>& type) {
    type.Namespace("Main.Meta.Upgrades");
}

void CurrencyUpgrade::Describe(engine::Type<CurrencyUpgrade>& type) {
    type.Namespace("Main.Meta.Upgrades");
    type.Extends<Upgrade>();
    type.Field("Currency", &CurrencyUpgrade::Currency);
    type.Field("Count", &CurrencyUpgrade::Count);
}

void UpgradableProduct::Describe(engine::Type<UpgradableProduct>& type) {
    type.Namespace("Main.Meta.Upgrades");
    type.Extends<ProductBase>();
}

}  // namespace meta
