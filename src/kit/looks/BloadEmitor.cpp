/*
 * Listens for hits between OnEnable and OnDisable, and copies the template unrotated at this
 * object's position for each.
 */
#include "kit/looks/BloadEmitor.h"

#include "engine/scene/Instantiate.h"

namespace kit {

void BloadEmitor::Describe(engine::Type<BloadEmitor>& type) {
    type.Namespace("Misc");
    type.Field("_bloadTemplate", &BloadEmitor::_bloadTemplate);
}

void BloadEmitor::OnEnable() {
    _damagable->DamageTook.Add({this, &BloadEmitor::OnDamageTook});
}

void BloadEmitor::OnDisable() {
    // The Damageable may be gone first, when the whole object is torn down.
    if (_damagable) {
        _damagable->DamageTook.Remove({this, &BloadEmitor::OnDamageTook});
    }
}

void BloadEmitor::OnDamageTook(int /*damage*/) {
    engine::Instantiate(_bloadTemplate, GetTransform().Position(), engine::kNoRotation);
}

}  // namespace kit
