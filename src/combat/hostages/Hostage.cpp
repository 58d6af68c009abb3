/*
 * Turns the death of the Damageable on its object into the global Fail event, listening from
 * creation to destruction.
 */
#include "combat/hostages/Hostage.h"

#include "foundation/events/EventManager.h"
#include "foundation/events/MainEnumEvent.h"

namespace combat {

void Hostage::Describe(engine::Type<Hostage>& type) {
    type.Namespace("Orvandel.Modules.AI.Runtime.Hostages");
}

void Hostage::OnCreate() {
    _damageable = GetComponent<Damageable>();
    _damageable->Died.Add({this, &Hostage::OnDied});
}

void Hostage::OnDestroy() {
    // The Damageable may be gone before this component, and then there is nothing to remove the
    // handler from.
    if (_damageable) {
        _damageable->Died.Remove({this, &Hostage::OnDied});
    }
}

void Hostage::OnDied(Damageable& /*hostage*/) {
    foundation::EventManager::Invoke(foundation::MainEnumEvent::Fail);
}

}  // namespace combat
