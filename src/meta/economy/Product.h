#pragma once

#include <memory>

#include "meta/economy/Prices.h"
#include "meta/economy/Rewards.h"

namespace meta {

/// A price joined to a reward. Either may be empty.
class IProduct {
public:
    virtual ~IProduct() = default;

    virtual std::shared_ptr<IReward> Reward() const = 0;
    virtual std::shared_ptr<IPrice> Price() const = 0;

    virtual bool CanBuy() const = 0;
    /// False, with nothing paid or given, when it cannot be bought.
    virtual bool TryBuy() = 0;
};

template <std::derived_from<IReward> TReward, std::derived_from<IPrice> TPrice>
class ProductBase : public engine::Record, public IProduct {
public:
    static void Describe(engine::Type<ProductBase>& type) {
        type.Field("_reward", &ProductBase::_reward);
        type.Field("_price", &ProductBase::_price);
    }

    const std::shared_ptr<TReward>& TypedReward() const { return _reward; }
    const std::shared_ptr<TPrice>& TypedPrice() const { return _price; }

    std::shared_ptr<IReward> Reward() const final { return _reward; }
    std::shared_ptr<IPrice> Price() const final { return _price; }

    /// Throws when there is no price.
    bool CanBuy() const override { return engine::Required(_price).IsCanBuy(); }

    bool TryBuy() override {
        if (!CanBuy()) {
            return false;
        }
        engine::Required(_price).Buy();
        if (_reward) {
            _reward->TakeReward();
        }
        return true;
    }

protected:
    explicit ProductBase(std::shared_ptr<TPrice> price = nullptr) : _price(std::move(price)) {}

private:
    std::shared_ptr<TReward> _reward;
    std::shared_ptr<TPrice> _price;
};

/// The ordinary product: free until data gives it a price.
class Product : public ProductBase<IReward, IPrice> {
public:
    static void Describe(engine::Type<Product>& type);

    Product() : ProductBase(std::make_shared<Free>()) {}
};

}  // namespace meta
