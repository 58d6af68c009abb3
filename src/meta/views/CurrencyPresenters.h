#pragma once

#include "engine/ui/Image.h"
#include "meta/economy/Currency.h"
#include "shell/views/CounterViewBase.h"
#include "shell/views/FloatView.h"

namespace meta {

/// Shows a currency's icon, and follows its count from the first frame on.
class CurrencyPresenterBase : public engine::Component {
public:
    static void Describe(engine::Type<CurrencyPresenterBase>& type);

    engine::Ref<Currency> ObservableCurrency;

protected:
    /// Also in the first frame, with 0.
    virtual void OnCurrencyCountChanged(int different) = 0;

private:
    void OnCreate() override;
    void OnStart() override { OnCurrencyCountChanged(0); }
    void OnDestroy() override;

    engine::Ref<engine::Image> _image;
};

class CurrencyCounterPresenter : public CurrencyPresenterBase {
public:
    static void Describe(engine::Type<CurrencyCounterPresenter>& type);

private:
    void OnCurrencyCountChanged(int different) override;

    engine::Ref<shell::CounterViewBase> _counter;
};

/// A bar that is full at the currency's start count.
class CurrencyProgressPresenter : public CurrencyPresenterBase {
public:
    static void Describe(engine::Type<CurrencyProgressPresenter>& type);

    void Show() { _progressVisualizer->Enable(); }
    void Hide() { _progressVisualizer->Disable(); }
    /// Shows the bar, and brings it up to date.
    void OnGameStarted();

private:
    void OnCurrencyCountChanged(int different) override;

    engine::Ref<shell::FloatView> _progressVisualizer;
};

}  // namespace meta
