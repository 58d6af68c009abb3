#pragma once

#include "combat/damage/Damageable.h"

namespace kit {

/// While enabled, leaves a copy of a template wherever the Damageable on its object is hit.
class BloadEmitor : public engine::Component {
public:
    static void Describe(engine::Type<BloadEmitor>& type);

private:
    void OnCreate() override { _damagable = GetComponent<combat::Damageable>(); }
    void OnEnable() override;
    void OnDisable() override;
    void OnDamageTook(int damage);

    engine::Ref<engine::Object> _bloadTemplate;
    engine::Ref<combat::Damageable> _damagable;
};

}  // namespace kit
