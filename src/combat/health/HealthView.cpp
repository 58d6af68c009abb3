/*
 * Registers the view's calls by name and turns its two stored figures into a share.
 */
#include "combat/health/HealthView.h"

namespace combat {

void HealthView::Describe(engine::Type<HealthView>& type) {
    type.Operation("OnHealthChanged", &HealthView::OnHealthChanged);
    type.Operation("OnMaxHealthChanged", &HealthView::OnMaxHealthChanged);
    type.Operation("Enable", &HealthView::Enable);
    type.Operation("Disable", &HealthView::Disable);
}

float HealthView::Fraction() const {
    // The casts keep the fraction: 30 of 120 gives 0.25, where integer division would give 0.
    return _maxValue != 0 ? static_cast<float>(_value) / static_cast<float>(_maxValue) : 0.0f;
}

}  // namespace combat
