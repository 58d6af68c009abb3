#pragma once

#include "combat/damage/Damageable.h"
#include "shell/widgets/Progressbar.h"

namespace combat {

/// Shows an entity's health on the Progressbar of its own object.
class DamagableProgressBar : public engine::Component {
public:
    static void Describe(engine::Type<DamagableProgressBar>& type);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;

    void Draw(int value);

    engine::Ref<Damageable> _damagable;
    engine::Ref<shell::Progressbar> _progressbar;
};

}  // namespace combat
