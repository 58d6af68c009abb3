/*
 * Keeps a counter or a bar in step with a currency. The base sets the icon and subscribes on
 * creation, asks for a first refresh on start, and unsubscribes on destruction. Each subclass only
 * decides how the count is drawn, and reads it afresh from the currency every time.
 */
#include "meta/views/CurrencyPresenters.h"

#include "meta/views/Share.h"

namespace meta {
namespace {

constexpr std::string_view kNamespace = "Main.UI.Economic.CurrencyPresenters";

}  // namespace

void CurrencyPresenterBase::Describe(engine::Type<CurrencyPresenterBase>& type) {
    type.Namespace(kNamespace);
    type.Field("ObservableCurrency", &CurrencyPresenterBase::ObservableCurrency);
    type.Field("_image", &CurrencyPresenterBase::_image);
}

void CurrencyPresenterBase::OnCreate() {
    _image->SetSprite(ObservableCurrency->ShopIcon);
    // OnCurrencyCountChanged is virtual, so this one subscription reaches the subclass's version.
    ObservableCurrency->CountChanged.Add({this, &CurrencyPresenterBase::OnCurrencyCountChanged});
}

void CurrencyPresenterBase::OnDestroy() {
    // Names the same object and method as the Add in OnCreate, so that the currency does not call
    // a destroyed presenter.
    ObservableCurrency->CountChanged.Remove({this, &CurrencyPresenterBase::OnCurrencyCountChanged});
}

void CurrencyCounterPresenter::Describe(engine::Type<CurrencyCounterPresenter>& type) {
    type.Namespace(kNamespace);
    type.Extends<CurrencyPresenterBase>();
    type.Field("_counter", &CurrencyCounterPresenter::_counter);
}

void CurrencyCounterPresenter::OnCurrencyCountChanged(int /*different*/) {
    // The change passed in is not needed, as the full count is read; that is why the refresh on
    // start can pass 0.
    _counter->UpdateValue(ObservableCurrency->Count());
}

void CurrencyProgressPresenter::Describe(engine::Type<CurrencyProgressPresenter>& type) {
    type.Namespace(kNamespace);
    type.Extends<CurrencyPresenterBase>();
    type.Field("_progressVisualizer", &CurrencyProgressPresenter::_progressVisualizer);
    type.Operation("Show", &CurrencyProgressPresenter::Show);
    type.Operation("Hide", &CurrencyProgressPresenter::Hide);
    type.Operation("OnGameStarted", &CurrencyProgressPresenter::OnGameStarted);
}

void CurrencyProgressPresenter::OnGameStarted() {
    Show();
    // Called directly, because showing the bar does not by itself raise CountChanged.
    OnCurrencyCountChanged(0);
}

void CurrencyProgressPresenter::OnCurrencyCountChanged(int /*different*/) {
    _progressVisualizer->SetValue(
        Share(ObservableCurrency->Count(), ObservableCurrency->StartCount));
}

}  // namespace meta
