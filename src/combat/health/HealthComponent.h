#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace combat {

/// An entity's health. While enabled, HealthLocator finds it by the name of its object.
class HealthComponent : public engine::Component {
public:
    static void Describe(engine::Type<HealthComponent>& type);

    int Max() const { return _max; }
    int Current() const { return _current; }

    /// Clamps to 0..Max, and raises HealthChanged even when nothing changed.
    void Set(int value);
    /// Leaves Current as it is, even above the new maximum.
    void SetMax(int value);
    /// Sets the maximum and fills the health up to it.
    void Init(int max);
    void ResetCurrent();

    engine::Event<int> MaxHealthChanged;  ///< With the new maximum minus the old.
    engine::Event<int> HealthChanged;     ///< With the new health.

private:
    void OnEnable() override;
    void OnDisable() override;

    int _max = 0;
    int _current = 0;
};

}  // namespace combat
