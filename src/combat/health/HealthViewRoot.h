#pragma once

#include <vector>

#include "combat/health/HealthPresenter.h"
#include "combat/health/HealthView.h"
#include "shell/NewestInstance.h"

namespace combat {

/// Makes and holds one health view for each presenter that asks.
class HealthViewRoot : public engine::Component, public shell::NewestInstance<HealthViewRoot> {
public:
    static void Describe(engine::Type<HealthViewRoot>& type);

    /// The presenter's view; the first call copies it from the template.
    engine::Ref<HealthView> Bind(engine::Ref<HealthPresenter> presenter,
                                 engine::Ref<HealthView> viewTemplate);
    /// Destroys the presenter's view, if it has one.
    void Unbind(engine::Ref<HealthPresenter> presenter);

    void HideAll();
    /// Hide every view but one.
    void HideAllExtends(engine::Ref<HealthPresenter> presenter);
    void HideAllExtends(engine::Ref<HealthView> view);

private:
    struct Binding {
        engine::Ref<HealthPresenter> presenter;
        engine::Ref<HealthView> view;
    };

    void OnCreate() override { BecomeInstance(); }

    engine::Ref<HealthView> ViewOf(engine::Ref<HealthPresenter> presenter) const;

    engine::Ref<engine::Transform> _parent;  ///< Of the views.
    std::vector<Binding> _views;
};

}  // namespace combat
