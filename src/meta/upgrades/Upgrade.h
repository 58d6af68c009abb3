#pragma once

#include "meta/economy/Product.h"

namespace meta {

/// One level of an upgrade chain. A subclass carries the level's data; as a reward it gives
/// nothing.
class Upgrade : public engine::Record, public IReward {
public:
    static void Describe(engine::Type<Upgrade>& type);

    void TakeReward() override {}

protected:
    Upgrade() = default;
};

/// A level that pays out when it is reached: a day of the daily reward.
class CurrencyUpgrade : public Upgrade {
public:
    static void Describe(engine::Type<CurrencyUpgrade>& type);

    void TakeReward() override { Currency->Add(Count); }

    engine::Ref<meta::Currency> Currency;
    int Count = 0;
};

/// One step of a chain: a level and its price.
class UpgradableProduct : public ProductBase<Upgrade, IPrice> {
public:
    static void Describe(engine::Type<UpgradableProduct>& type);
};

}  // namespace meta
