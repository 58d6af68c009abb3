/*
 * Lets a scene component check and sell its product, with callbacks for the outcome. Buy handles
 * price and reward itself instead of calling the product's TryBuy, which throws when there is no
 * price.
 */
#include "meta/economy/MonoProduct.h"

namespace meta {

void MonoProduct::ProductEvents::Describe(engine::Type<ProductEvents>& type) {
    type.Field("Buy", &ProductEvents::Buy);
    type.Field("CannotBuy", &ProductEvents::CannotBuy);
    type.Field("CanBuy", &ProductEvents::CanBuy);
}

void MonoProduct::Describe(engine::Type<MonoProduct>& type) {
    type.Namespace("Main.Meta.Economic.Products");
    type.Field("Product", &MonoProduct::Product);
    type.Field("Events", &MonoProduct::Events);
    type.Operation("CanBuy", &MonoProduct::CanBuy);
    type.Operation("Buy", &MonoProduct::Buy);
}

bool MonoProduct::CanBuy() {
    const bool canBuy = Product.CanBuy();
    (canBuy ? Events.CanBuy : Events.CannotBuy).Invoke();
    return canBuy;
}

void MonoProduct::Buy() {
    if (const auto price = Product.Price()) {
        // The price's own Buy pays without checking, so this test has to come first.
        if (!price->IsCanBuy()) {
            return;
        }
        price->Buy();
    }
    if (const auto reward = Product.Reward()) {
        reward->TakeReward();
    }
    // Runs last, so callbacks see the counts after payment and reward. A refused purchase returns
    // earlier and runs none.
    Events.Buy.Invoke();
}

}  // namespace meta
