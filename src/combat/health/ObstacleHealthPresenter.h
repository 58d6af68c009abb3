#pragma once

#include <string>

#include "combat/health/HealthPresenter.h"
#include "combat/health/HealthView.h"

namespace combat {

/// Shows the health of an object elsewhere in the scene, which it finds by name when enabled.
class ObstacleHealthPresenter : public HealthPresenter {
public:
    static void Describe(engine::Type<ObstacleHealthPresenter>& type);

protected:
    void OnEnable() override;

    engine::Ref<HealthView> _view;  ///< Optional.

private:
    void OnHealthChanged(int current) override;
    void OnMaxHealthChanged(int max) override;

    std::string _key;  ///< The name of the followed object.
};

/// The same, with a view of its own under the scene's HealthViewRoot.
class ObstacleHealthPresenterUI : public ObstacleHealthPresenter {
public:
    static void Describe(engine::Type<ObstacleHealthPresenterUI>& type);

    /// Hides the views of all other presenters.
    void Prioritize();

private:
    void OnEnable() override;
    void OnDestroy() override;

    engine::Ref<HealthView> _viewTemplate;
};

}  // namespace combat
