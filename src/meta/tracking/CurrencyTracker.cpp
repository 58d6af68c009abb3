/*
 * Copies currency counts into tracked variables, once at start and again on each count change
 * while enabled. Enabling adds one handler for each entry, and disabling takes them off by
 * position, so the order of the entries must not change in between.
 */
#include "meta/tracking/CurrencyTracker.h"

#include "meta/tracking/VariableTracker.h"

namespace meta {

void CurrencyTracker::Data::Describe(engine::Type<Data>& type) {
    type.Field("Currency", &Data::Currency);
    type.Field("isUseCustomName", &Data::isUseCustomName);
    type.Field("name", &Data::name);
}

void CurrencyTracker::Describe(engine::Type<CurrencyTracker>& type) {
    type.Namespace("Main.Meta.Analytics");
    type.Field("KeyPrefix", &CurrencyTracker::KeyPrefix);
    type.Field("Currencies", &CurrencyTracker::Currencies);
}

void CurrencyTracker::OnEnable() {
    for (const Data& entry : Currencies) {
        // Captures its own copy of the entry, so it does not depend on the list element staying in
        // place. The event's number is ignored, as Copy reads the count from the currency.
        const engine::Handler<int> copy(this, [this, entry](int) { Copy(entry); });
        entry.Currency->CountChanged.Add(copy);
        _events.push_back(copy);
    }
}

void CurrencyTracker::OnStart() {
    for (const Data& entry : Currencies) {
        Copy(entry);
    }
}

void CurrencyTracker::OnDisable() {
    for (std::size_t index = 0; index < _events.size(); ++index) {
        Currencies.at(index).Currency->CountChanged.Remove(_events[index]);
    }
    _events.clear();
}

void CurrencyTracker::Copy(const Data& entry) const {
    const std::string& name = entry.isUseCustomName ? entry.name : entry.Currency->Name();
    VariableTracker::UpdateValue(KeyPrefix + name, entry.Currency->Count());
}

}  // namespace meta
