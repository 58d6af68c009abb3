/*
 * Turns coins into currency in two ways: one takes a coin that enters its trigger, the other
 * schedules the taking of the coin on its own object. Both end in TakeForSale, but the first asks
 * CanTook beforehand.
 */
#include "game/pickups/CurrencyCollectors.h"

#include "engine/physics/Collider.h"
#include "game/pickups/CollectableCurrency.h"

namespace game {

void CurrencyCollector::Describe(engine::Type<CurrencyCollector>& type) {
    type.Operation("Collect", &CurrencyCollector::Collect);
}

void CurrencyCollector::Collect(engine::Ref<CollectableCurrency> currency) {
    if (currency->CanTook()) {
        currency->TakeForSale();
    }
}

void CurrencyCollector::OnTriggerEnter(engine::Collider& other) {
    if (const auto currency = other.GetComponent<CollectableCurrency>()) {
        Collect(currency);
    }
}

void AutoCollectCurrency::Describe(engine::Type<AutoCollectCurrency>& type) {
    type.Field("_delay", &AutoCollectCurrency::_delay);
}

void AutoCollectCurrency::OnCreate() {
    _currency = GetComponent<CollectableCurrency>();
}

void AutoCollectCurrency::OnStart() {
    // The object must carry a CollectableCurrency, since the reference is dereferenced here, when
    // the call is scheduled.
    InvokeAtTime(_delay, {&*_currency, &CollectableCurrency::TakeForSale});
}

}  // namespace game
