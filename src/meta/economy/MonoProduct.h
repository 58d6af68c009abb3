#pragma once

#include "engine/data/Callbacks.h"
#include "engine/scene/Component.h"
#include "meta/economy/Product.h"

namespace meta {

/// Sells one product from a button.
class MonoProduct : public engine::Component {
public:
    struct ProductEvents {
        static void Describe(engine::Type<ProductEvents>& type);

        engine::Callbacks<> Buy;
        engine::Callbacks<> CannotBuy;
        engine::Callbacks<> CanBuy;
    };

    static void Describe(engine::Type<MonoProduct>& type);

    /// Also runs the callbacks of that answer.
    bool CanBuy();
    /// Does nothing when the price cannot be paid. No price counts as free.
    void Buy();

    meta::Product Product;
    ProductEvents Events;
};

}  // namespace meta
