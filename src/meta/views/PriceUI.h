#pragma once

#include <vector>

#include "meta/views/PriceVisualizers.h"

namespace meta {

/// Shows a price through every one of its looks that can, and hides the others.
class PriceUI : public shell::UIElement {
public:
    static void Describe(engine::Type<PriceUI>& type);

    /// Null is free.
    void SetPrice(const IPrice* price, bool canBuy);

private:
    std::vector<engine::Ref<PriceVisualizerBase>> _prices;
};

/// The same, able to ask the price itself whether it can be paid.
class PricePresenter : public PriceUI {
public:
    static void Describe(engine::Type<PricePresenter>& type);

    void UpdateView(const std::shared_ptr<IPrice>& price) {
        UpdateView(price, !price || price->IsCanBuy());
    }
    void UpdateView(const std::shared_ptr<IPrice>& price, bool canBuy) {
        SetPrice(price.get(), canBuy);
    }
};

namespace shop {

class PriceUI : public meta::PriceUI {
public:
    static void Describe(engine::Type<PriceUI>& type);
};

}  // namespace shop
}  // namespace meta
