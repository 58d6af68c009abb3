/*
 * Ties a presenter to one health component at a time. Subscribe drops the old source, passes the
 * new one's present figures to the derived class, and then listens for changes.
 */
#include "combat/health/HealthPresenter.h"

namespace combat {

void HealthPresenter::Describe(engine::Type<HealthPresenter>& type) {
    type.Namespace("Core.Damageables.Health");
    type.Operation("Subscribe", &HealthPresenter::Subscribe);
    type.Operation("Unsubscribe", &HealthPresenter::Unsubscribe);
}

void HealthPresenter::Subscribe(engine::Ref<HealthComponent> source) {
    // Without this, the former source would go on calling this presenter.
    Unsubscribe(_source);
    _source = source;
    OnHealthChanged(source->Current());
    OnMaxHealthChanged(source->Max());
    source->HealthChanged.Add({this, &HealthPresenter::OnHealthChanged});
    source->MaxHealthChanged.Add({this, &HealthPresenter::ReportMax});
}

void HealthPresenter::Unsubscribe(engine::Ref<HealthComponent> /*source*/) {
    if (_source) {
        _source->HealthChanged.Remove({this, &HealthPresenter::OnHealthChanged});
        _source->MaxHealthChanged.Remove({this, &HealthPresenter::ReportMax});
    }
    _source = nullptr;
}

void HealthPresenter::OnEnable() {
    Subscribe(GetComponent<HealthComponent>());
}

void HealthPresenter::OnDisable() {
    Unsubscribe(_source);
}

void HealthPresenter::ReportMax(int /*difference*/) {
    // The event carries only the difference, so the maximum is read from the source: going from
    // 100 to 120 sends 20, and the hook gets 120.
    OnMaxHealthChanged(_source->Max());
}

}  // namespace combat
