#pragma once

#include "engine/scene/Component.h"

namespace combat {

/// The place of an obstacle's health bar. It keeps the figures and draws nothing.
class HealthView : public engine::Component {
public:
    static void Describe(engine::Type<HealthView>& type);

    void OnHealthChanged(int current) { _value = current; }
    void OnMaxHealthChanged(int max) { _maxValue = max; }
    void Enable() {}
    void Disable() {}

    /// The share of the health that is left; 0 while there is no maximum.
    float Fraction() const;

private:
    int _value = 0;
    int _maxValue = 0;
};

}  // namespace combat
