/*
 * Passes an object's health to a virtual hook, and on top of that fires callbacks at health
 * thresholds. The base class calls the hook once at creation and then on each change while
 * enabled, so a threshold can fire at creation if the health starts below it.
 */
#include "combat/health/CustomHealthPresenter.h"

#include <algorithm>

namespace combat {

namespace presenters {

void HealthPresenter::Describe(engine::Type<HealthPresenter>& type) {
    type.Namespace("Core.Damageables.Presenters");
}

void HealthPresenter::OnCreate() {
    _target = GetComponent<HealthComponent>();
    OnHealthValueChanged(_target->Current());
}

void HealthPresenter::OnEnable() {
    _target->HealthChanged.Add({this, &HealthPresenter::OnHealthValueChanged});
}

void HealthPresenter::OnDisable() {
    if (_target) {
        _target->HealthChanged.Remove({this, &HealthPresenter::OnHealthValueChanged});
    }
}

}  // namespace presenters

void CustomHealthPresenter::SpecificHpContainer::Describe(engine::Type<SpecificHpContainer>& type) {
    type.Field("hp", &SpecificHpContainer::hp);
    type.Field("used", &SpecificHpContainer::used);
    type.Field("callback", &SpecificHpContainer::callback);
}

void CustomHealthPresenter::SpecificHpContainer::Invoke() {
    used = true;  // First, or a callback that changes the health would fire itself without end.
    callback.Invoke();
}

void CustomHealthPresenter::Describe(engine::Type<CustomHealthPresenter>& type) {
    type.Namespace("Core.Damageables.Presenters");
    type.Extends<presenters::HealthPresenter>();
    type.Field("_values", &CustomHealthPresenter::_values);
}

void CustomHealthPresenter::OnHealthValueChanged(int currentHp) {
    // Searches from the back. With 75, 50 and 25 listed and unused, a drop to 40 passes over 25
    // and fires 50; a later change to 35 skips the used 50 and fires 75. Health equal to a
    // threshold does not fire it.
    const auto due = std::find_if(_values.rbegin(), _values.rend(), [&](const auto& threshold) {
        return !threshold.used && threshold.hp > static_cast<float>(currentHp);
    });
    if (due != _values.rend()) {
        due->Invoke();
    }
}

}  // namespace combat
