#pragma once

#include "combat/health/HealthComponent.h"

namespace combat {

/// Follows a source and shows it.
template <class T>
class IPresenter {
public:
    virtual ~IPresenter() = default;

    virtual void Subscribe(engine::Ref<T> source) = 0;
    virtual void Unsubscribe(engine::Ref<T> source) = 0;
};

/// Follows a health component while enabled; by default the one on its own object.
class HealthPresenter : public engine::Component, public IPresenter<HealthComponent> {
public:
    static void Describe(engine::Type<HealthPresenter>& type);

    /// Reports the source's health and maximum at once, and then their changes.
    void Subscribe(engine::Ref<HealthComponent> source) override;
    /// Stops following, whichever source is named.
    void Unsubscribe(engine::Ref<HealthComponent> source) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

    virtual void OnHealthChanged(int current) = 0;
    virtual void OnMaxHealthChanged(int max) = 0;

private:
    void ReportMax(int difference);

    engine::Ref<HealthComponent> _source;
};

}  // namespace combat
