#pragma once

#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "meta/economy/Prices.h"
#include "shell/widgets/UIElement.h"

namespace meta {

/// The look of one kind of price. A price may be null, which is free.
class PriceVisualizerBase : public shell::UIElement {
public:
    virtual bool CanShowPrice(const IPrice* price) const = 0;
    /// Only for a price that it can show.
    virtual void Show(const IPrice* price, bool canBuy) = 0;
};

/// Base of the look of the prices of class T.
template <std::derived_from<IPrice> T>
class PriceVisualizer : public PriceVisualizerBase {
public:
    bool CanShowPrice(const IPrice* price) const final {
        const auto* typed = dynamic_cast<const T*>(price);
        return typed != nullptr && CanShowPrice(*typed);
    }
    void Show(const IPrice* price, bool canBuy) final {
        Show(dynamic_cast<const T&>(engine::Required(price)), canBuy);
    }

protected:
    virtual bool CanShowPrice(const T& /*price*/) const { return true; }
    virtual void Show(const T& price, bool canBuy) = 0;
};

class CurrencyPriceVisualizer : public PriceVisualizer<CurrencyPrice> {
public:
    static void Describe(engine::Type<CurrencyPriceVisualizer>& type);

protected:
    void Show(const CurrencyPrice& price, bool canBuy) override;

    std::string _textFormat = "x{0}";

private:
    engine::Ref<engine::Text> _text;
    engine::Ref<engine::Image> _icon;
    engine::Color _canBuyColor = engine::kWhite;
    engine::Color _cannotBuyColor{1.0f, 0.0f, 0.0f, 1.0f};
};

/// Is seen for a free price, or none. What it says is up to its objects.
class FreePriceVisualizer : public PriceVisualizerBase {
public:
    static void Describe(engine::Type<FreePriceVisualizer>& type);

    bool CanShowPrice(const IPrice* price) const override;
    void Show(const IPrice* /*price*/, bool /*canBuy*/) override {}
};

namespace shop {

/// The shop's form, which shows the bare amount.
class CurrencyPriceVisualizer : public meta::CurrencyPriceVisualizer {
public:
    static void Describe(engine::Type<CurrencyPriceVisualizer>& type);

    CurrencyPriceVisualizer() { _textFormat = "{0}"; }
};

class FreePriceVisualizer : public meta::FreePriceVisualizer {
public:
    static void Describe(engine::Type<FreePriceVisualizer>& type);
};

}  // namespace shop
}  // namespace meta
