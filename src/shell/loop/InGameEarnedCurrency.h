#pragma once

#include "engine/scene/Component.h"
#include "foundation/events/EventDisposal.h"
#include "meta/economy/Currency.h"
#include "meta/economy/Rewards.h"

namespace shell {

/// Adds up a currency's changes since the last "EndGame". So the win popup's figure is what came in
/// between the end of the level and the popup: the last kill's reward and the coins still flying.
class InGameEarnedCurrency : public engine::Component {
public:
    static void Describe(engine::Type<InGameEarnedCurrency>& type);

    /// For showing only: the currency already holds it.
    meta::CurrencyReward GenerateReward() const;

    engine::Ref<meta::Currency> ObservedCurrency;

private:
    void OnEnable() override;
    void OnDisable() override;

    void ObservedCurrencyOnCountChanged(int different);
    void ResetEarned() { _count = 0; }

    int _count = 0;
    foundation::EventDisposal _eventDisposal;
};

}  // namespace shell
