#pragma once

#include <memory>
#include <vector>

#include "meta/economy/Currency.h"

namespace meta {

class CurrencyPrice;

class IPrice {
public:
    virtual ~IPrice() = default;

    virtual bool IsCanBuy() const = 0;
    /// Pays without checking.
    virtual void Buy() = 0;

    /// Appends the amounts of currency that paying would take.
    virtual void ListCharges(std::vector<const CurrencyPrice*>& /*charges*/) const {}
};

class CurrencyPrice : public engine::Record, public IPrice {
public:
    static void Describe(engine::Type<CurrencyPrice>& type);

    bool IsCanBuy() const override;
    void Buy() override;
    void ListCharges(std::vector<const CurrencyPrice*>& charges) const override;

    engine::Ref<meta::Currency> Currency;
    int Count = 0;
};

class Free : public engine::Record, public IPrice {
public:
    static void Describe(engine::Type<Free>& type);

    bool IsCanBuy() const override { return true; }
    void Buy() override {}
};

/// Costs nothing once enough levels are won.
class GameProgressionPrice : public engine::Record, public IPrice {
public:
    static void Describe(engine::Type<GameProgressionPrice>& type);

    int RequiresVictories() const { return _requiresVictories; }

    bool IsCanBuy() const override;
    void Buy() override {}

private:
    int _requiresVictories = 4;
};

/// Several prices at once. Those in one currency must be payable together.
class MultiplePrice : public engine::Record, public IPrice {
public:
    static void Describe(engine::Type<MultiplePrice>& type);

    const std::vector<std::shared_ptr<IPrice>>& Prices() const { return _prices; }

    bool IsCanBuy() const override;
    void Buy() override;
    void ListCharges(std::vector<const CurrencyPrice*>& charges) const override;

private:
    std::vector<std::shared_ptr<IPrice>> _prices;
};

}  // namespace meta
