#pragma once

#include "engine/physics/ContactListener.h"
#include "foundation/timing/ExtendedComponent.h"
#include "game/pickups/ITakeable.h"

namespace game {

class CollectableCurrency;

/// Collects the free coins that enter its trigger.
class CurrencyCollector : public engine::Component,
                          public ICollector<engine::Ref<CollectableCurrency>>,
                          public engine::IContactListener {
public:
    static void Describe(engine::Type<CurrencyCollector>& type);

    void Collect(engine::Ref<CollectableCurrency> currency) override;

private:
    void OnTriggerEnter(engine::Collider& other) override;
};

/// Collects the coin on this object a while after it appears.
class AutoCollectCurrency : public foundation::ExtendedComponent {
public:
    static void Describe(engine::Type<AutoCollectCurrency>& type);

private:
    void OnCreate() override;
    void OnStart() override;

    float _delay = 5.0f;  ///< Seconds of game time.
    engine::Ref<CollectableCurrency> _currency;
};

}  // namespace game
