/*
 * Clamps health on each write and tells listeners about it. Init and ResetCurrent go through
 * SetMax and Set, so each event is raised in one place. While enabled, the component is registered
 * in HealthLocator under its name.
 */
#include "combat/health/HealthComponent.h"

#include <utility>

#include "combat/health/HealthLocator.h"
#include "engine/core/Math.h"

namespace combat {

void HealthComponent::Describe(engine::Type<HealthComponent>& type) {
    type.Namespace("Core.Damageables.Health");
    type.Field("Max", &HealthComponent::_max);
    type.Field("Current", &HealthComponent::_current);
    type.Operation("Set", &HealthComponent::Set);
    type.Operation("SetMax", &HealthComponent::SetMax);
    type.Operation("Init", &HealthComponent::Init);
    type.Operation("ResetCurrent", &HealthComponent::ResetCurrent);
}

void HealthComponent::Set(int value) {
    _current = engine::Clamp(value, 0, _max);
    HealthChanged.Invoke(_current);
}

void HealthComponent::SetMax(int value) {
    const int oldMax = std::exchange(_max, value);
    MaxHealthChanged.Invoke(value - oldMax);
}

void HealthComponent::Init(int max) {
    // The maximum goes first, because ResetCurrent reads _max. Init(50) over a maximum of 20
    // raises MaxHealthChanged with 30, then HealthChanged with 50.
    SetMax(max);
    ResetCurrent();
}

void HealthComponent::ResetCurrent() {
    Set(_max);
}

void HealthComponent::OnEnable() {
    HealthLocator::Register(this, Name());
}

void HealthComponent::OnDisable() {
    HealthLocator::Unregister(Name());
}

}  // namespace combat
