/*
 * Keeps a progress bar in step with an entity's health. The bar sits on the same object, while the
 * entity is a field and must have its health ready by the time this is enabled.
 */
#include "combat/health/DamagableProgressBar.h"

namespace combat {

void DamagableProgressBar::Describe(engine::Type<DamagableProgressBar>& type) {
    type.Namespace("Movrin.Enemies");
    type.Field("_damagable", &DamagableProgressBar::_damagable);
}

void DamagableProgressBar::OnCreate() {
    _progressbar = GetComponent<shell::Progressbar>();
}

void DamagableProgressBar::OnStart() {
    // The event reports only changes, so the first picture is drawn here.
    Draw(_damagable->Health()->Current());
}

void DamagableProgressBar::OnEnable() {
    _damagable->Health()->HealthChanged.Add({this, &DamagableProgressBar::Draw});
}

void DamagableProgressBar::OnDisable() {
    if (_damagable && _damagable->Health()) {
        _damagable->Health()->HealthChanged.Remove({this, &DamagableProgressBar::Draw});
    }
}

void DamagableProgressBar::Draw(int value) {
    const HealthComponent& health = *_damagable->Health();
    // The limits are read again on each draw, so a changed maximum shows at the next health
    // change.
    _progressbar->SetupProgressbar(static_cast<float>(health.Max()),
                                   static_cast<float>(health.Current()));
    _progressbar->UpdateProgressbar(static_cast<float>(value));
}

}  // namespace combat
