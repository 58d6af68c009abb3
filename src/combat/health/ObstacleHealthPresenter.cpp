/*
 * Passes the health of a component found by key on to a HealthView. The plain presenter uses the
 * view it has been given, if any, while the UI one gets its view from HealthViewRoot before it
 * looks for the source.
 */
#include "combat/health/ObstacleHealthPresenter.h"

#include "combat/health/HealthLocator.h"
#include "combat/health/HealthViewRoot.h"

namespace combat {

void ObstacleHealthPresenter::Describe(engine::Type<ObstacleHealthPresenter>& type) {
    type.Namespace("Core.Damageables.Health");
    type.Extends<HealthPresenter>();
    type.Field("_key", &ObstacleHealthPresenter::_key);
    type.Field("_view", &ObstacleHealthPresenter::_view);
}

void ObstacleHealthPresenter::OnEnable() {
    // The key is looked up once per enabling, so the followed component has to be registered by
    // then; otherwise this call follows nothing.
    if (const engine::Ref<HealthComponent> source = HealthLocator::TryGet(_key)) {
        Subscribe(source);
    }
}

void ObstacleHealthPresenter::OnHealthChanged(int current) {
    if (_view) {
        _view->OnHealthChanged(current);
    }
}

void ObstacleHealthPresenter::OnMaxHealthChanged(int max) {
    if (_view) {
        _view->OnMaxHealthChanged(max);
    }
}

void ObstacleHealthPresenterUI::Describe(engine::Type<ObstacleHealthPresenterUI>& type) {
    type.Namespace("Core.Damageables.Health");
    type.Extends<ObstacleHealthPresenter>();
    type.Field("_viewTemplate", &ObstacleHealthPresenterUI::_viewTemplate);
    type.Operation("Prioritize", &ObstacleHealthPresenterUI::Prioritize);
}

void ObstacleHealthPresenterUI::Prioritize() {
    HealthViewRoot::Instance()->HideAllExtends(this);
}

void ObstacleHealthPresenterUI::OnEnable() {
    // The view has to come first: Subscribe reports the current figures at once, and the hooks
    // drop them while _view is unset.
    _view = HealthViewRoot::Instance()->Bind(this, _viewTemplate);
    ObstacleHealthPresenter::OnEnable();
}

void ObstacleHealthPresenterUI::OnDestroy() {
    // The view is released here and not on disabling, so a presenter that is enabled again gets
    // the same view back from Bind.
    if (const engine::Ref<HealthViewRoot> root = HealthViewRoot::Instance()) {
        root->Unbind(this);
    }
}

}  // namespace combat
