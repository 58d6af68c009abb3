#pragma once

#include <vector>

#include "combat/health/HealthComponent.h"
#include "engine/data/Callbacks.h"

namespace combat {

namespace presenters {

/// Hears the health of its own object: once when created, then every change while enabled.
class HealthPresenter : public engine::Component {
public:
    static void Describe(engine::Type<HealthPresenter>& type);

protected:
    virtual void OnHealthValueChanged(int /*currentHp*/) {}

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    engine::Ref<HealthComponent> _target;
};

}  // namespace presenters

/// Runs wired calls as the health drops below thresholds. A change fires only the last listed
/// threshold that it is below, and each fires once.
class CustomHealthPresenter : public presenters::HealthPresenter {
public:
    struct SpecificHpContainer {
        static void Describe(engine::Type<SpecificHpContainer>& type);

        void Invoke();

        float hp = 0.0f;
        bool used = false;
        engine::Callbacks<> callback;
    };

    static void Describe(engine::Type<CustomHealthPresenter>& type);

private:
    void OnHealthValueChanged(int currentHp) override;

    std::vector<SpecificHpContainer> _values;
};

}  // namespace combat
