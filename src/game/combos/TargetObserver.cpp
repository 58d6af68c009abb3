/*
 * Switches an enemy's arrow and effect bar together when it becomes, or stops being, the target.
 */
#include "game/combos/TargetObserver.h"

#include "game/combos/EffectBar.h"

namespace game {

void TargetObserver::Describe(engine::Type<TargetObserver>& type) {
    type.Field("_effectBar", &TargetObserver::_effectBar);
    type.Field("_arrow", &TargetObserver::_arrow);
    type.Operation("SetActivate", &TargetObserver::SetActivate);
}

void TargetObserver::SetActivate(bool value) {
    // _target starts out false, so a first call with false leaves arrow and bar untouched.
    if (value == _target) {
        return;
    }
    if (_arrow) {
        _arrow->SetActive(value);
    }
    _target = value;
    if (value) {
        _effectBar->Show();
    } else {
        _effectBar->Hide();
    }
}

}  // namespace game
