/*
 * Sums the observed currency's changes while enabled and gives the sum as a reward on request.
 * "EndGame" sets it back to zero, and GameLogic asks for it after the win delay.
 */
#include "shell/loop/InGameEarnedCurrency.h"

#include "foundation/events/EventManager.h"
#include "shell/loop/GameEvents.h"

namespace shell {

void InGameEarnedCurrency::Describe(engine::Type<InGameEarnedCurrency>& type) {
    type.Namespace("Main.Game");
    type.Field("ObservedCurrency", &InGameEarnedCurrency::ObservedCurrency);
}

meta::CurrencyReward InGameEarnedCurrency::GenerateReward() const {
    return {ObservedCurrency, _count};
}

void InGameEarnedCurrency::OnEnable() {
    ObservedCurrency->CountChanged.Add(
        {this, &InGameEarnedCurrency::ObservedCurrencyOnCountChanged});
    foundation::EventManager::Add(GameStatesEM::EndGame, {this, &InGameEarnedCurrency::ResetEarned})
        .AddTo(_eventDisposal);
}

void InGameEarnedCurrency::OnDisable() {
    _eventDisposal.Dispose();
    // The currency may already be gone when this component is disabled.
    if (ObservedCurrency) {
        ObservedCurrency->CountChanged.Remove(
            {this, &InGameEarnedCurrency::ObservedCurrencyOnCountChanged});
    }
}

void InGameEarnedCurrency::ObservedCurrencyOnCountChanged(int different) {
    // The change is signed, so spending lowers the sum: +30 and then -10 leave 20.
    _count += different;
}

}  // namespace shell
