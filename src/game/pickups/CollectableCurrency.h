#pragma once

#include <memory>

#include "engine/data/Callbacks.h"
#include "engine/physics/ContactListener.h"
#include "engine/scene/Component.h"
#include "game/pickups/ITakeable.h"

namespace combat {
class EntityPhysics;
}  // namespace combat

namespace meta {
class Currency;
}  // namespace meta

namespace shell {
class RootProvider;
}  // namespace shell

namespace game {

/// A coin: it is taken, flies to the counter, and is sold when it arrives. It is sold once,
/// however often it is taken. It stops where its trigger meets something tagged "Floor".
class CollectableCurrency : public engine::Component,
                            public ITakeable,
                            public ISaleable,
                            public engine::IContactListener {
public:
    static void Describe(engine::Type<CollectableCurrency>& type);

    bool CanTook() const override { return _canTook; }
    int Cost() const override { return _cost; }
    void SetCost(int cost) { _cost = cost; }

    /// Stops the coin and runs `_onTook`, which is expected to start the flight. `onComplete` takes
    /// the place of any given before.
    void Take(engine::Handler<ITakeable&> onComplete) override;
    /// Takes it, to be sold when the flight ends.
    void TakeForSale();
    /// Starts the flight, in place of one under way.
    void StartTakeAnimation();
    /// Adds its cost to the currency, hides it and then destroys it.
    void Sale() override;

    std::shared_ptr<shell::RootProvider> Root;

private:
    void OnTriggerEnter(engine::Collider& other) override;
    void OnDestroy() override;

    int _cost = 0;
    engine::Ref<meta::Currency> _currency;
    engine::Ref<combat::EntityPhysics> _physics;
    engine::Callbacks<> _onTook;
    bool _canTook = true;

    bool _isSold = false;
    engine::Handler<ITakeable&> _takeAnimationCompleted;
};

}  // namespace game
