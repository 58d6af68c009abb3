/*
 * Carries a coin from pickup to payment. TakeForSale passes Sale as the completion to Take, which
 * stores it and fires _onTook; the wiring there is to call StartTakeAnimation. CanvasAnimator then
 * flies the coin and runs the stored completion on arrival, and Sale pays out and removes the
 * object.
 */
#include "game/pickups/CollectableCurrency.h"

#include <utility>

#include "combat/physics/EntityPhysics.h"
#include "engine/physics/Collider.h"
#include "engine/time/Tween.h"
#include "foundation/events/EventManager.h"
#include "game/pickups/CanvasAnimator.h"
#include "meta/economy/Currency.h"
#include "shell/roots/RootProvider.h"
#include "shell/sound/SoundPlayer.h"

namespace game {

void CollectableCurrency::Describe(engine::Type<CollectableCurrency>& type) {
    type.Field("Cost", &CollectableCurrency::_cost);
    type.Field("_currency", &CollectableCurrency::_currency);
    type.Field("_physics", &CollectableCurrency::_physics);
    type.Field("Root", &CollectableCurrency::Root);
    type.Field("_onTook", &CollectableCurrency::_onTook);
    type.Field("CanTook", &CollectableCurrency::_canTook);
    type.Operation("StartTakeAnimation", &CollectableCurrency::StartTakeAnimation);
    type.Operation("Sale", &CollectableCurrency::Sale);
}

void CollectableCurrency::Take(engine::Handler<ITakeable&> onComplete) {
    _canTook = false;
    // The flight sets the position directly each frame, so the coin's own physics is switched off
    // before it begins.
    _physics->Disable();
    // Stored first: the flight that the wiring starts can end on its first step.
    _takeAnimationCompleted = std::move(onComplete);
    _onTook.Invoke();
}

void CollectableCurrency::TakeForSale() {
    Take({this, [this](ITakeable&) { Sale(); }});
}

void CollectableCurrency::StartTakeAnimation() {
    // Ends an earlier flight, so that two do not move the coin at once and complete twice.
    StopAllRoutines();
    CanvasAnimator::Instance()->MoveTo(*this, {this, [this] { _takeAnimationCompleted(*this); }});
}

void CollectableCurrency::Sale() {
    // The flag is tested and set in one step, ahead of the payment. Two calls on a coin that costs
    // 5 add 5, not 10.
    if (std::exchange(_isSold, true)) {
        return;
    }
    _currency->Add(_cost);
    foundation::EventManager::Invoke("Currency_Added");
    shell::SoundPlayer::PlaySoundFx("Currency_Added");
    // Destruction waits in the handler given to TryDisable, so the object still exists while its
    // root is being disabled.
    engine::Required(Root).TryDisable({this, [this] { engine::Destroy(GetObject()); }});
}

void CollectableCurrency::OnTriggerEnter(engine::Collider& other) {
    if (other.GetObject().HasTag("Floor")) {
        // Just the physics stops here; a coin on the floor can still be taken.
        _physics->Disable();
    }
}

void CollectableCurrency::OnDestroy() {
    // A tween still running on this transform would otherwise outlive it.
    engine::Tweens::Kill(GetTransform());
}

}  // namespace game
