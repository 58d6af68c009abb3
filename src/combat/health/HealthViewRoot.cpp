/*
 * Keeps a list of presenter and view pairs, searched by presenter. Bind returns the view already
 * there or makes one under _parent, and Unbind destroys the view and drops the pair. The hiding
 * calls all end in the overload that takes a view.
 */
#include "combat/health/HealthViewRoot.h"

#include <algorithm>

#include "engine/scene/Instantiate.h"

namespace combat {

void HealthViewRoot::Describe(engine::Type<HealthViewRoot>& type) {
    type.Field("_parent", &HealthViewRoot::_parent);
    type.Operation("Unbind", &HealthViewRoot::Unbind);
    type.Operation("HideAll", &HealthViewRoot::HideAll);
    // Both overloads share one name, so the parameter type given here picks between them.
    type.Operation<engine::Ref<HealthPresenter>>("HideAllExtends", &HealthViewRoot::HideAllExtends);
    type.Operation<engine::Ref<HealthView>>("HideAllExtends", &HealthViewRoot::HideAllExtends);
}

engine::Ref<HealthView> HealthViewRoot::Bind(engine::Ref<HealthPresenter> presenter,
                                             engine::Ref<HealthView> viewTemplate) {
    if (const engine::Ref<HealthView> view = ViewOf(presenter)) {
        return view;
    }
    Unbind(presenter);  // Its view may have been destroyed behind our back.
    const engine::Ref<HealthView> view = engine::Instantiate(viewTemplate, _parent);
    _views.push_back({presenter, view});
    return view;
}

void HealthViewRoot::Unbind(engine::Ref<HealthPresenter> presenter) {
    if (const engine::Ref<HealthView> view = ViewOf(presenter)) {
        engine::Destroy(view->GetObject());
    }
    // Runs even when no view was found, so a pair whose view is gone goes too. Otherwise Bind
    // would add a second pair, and ViewOf would keep stopping at the first.
    std::erase_if(_views, [&](const Binding& binding) { return binding.presenter == presenter; });
}

void HealthViewRoot::HideAll() {
    HideAllExtends(engine::Ref<HealthView>());
}

void HealthViewRoot::HideAllExtends(engine::Ref<HealthPresenter> presenter) {
    // A presenter without a view gives an unset reference, and then no view is spared.
    HideAllExtends(ViewOf(presenter));
}

void HealthViewRoot::HideAllExtends(engine::Ref<HealthView> view) {
    for (const Binding& binding : _views) {
        if (binding.view && binding.view != view) {
            binding.view->Disable();
        }
    }
}

engine::Ref<HealthView> HealthViewRoot::ViewOf(engine::Ref<HealthPresenter> presenter) const {
    const auto found = std::ranges::find(_views, presenter, &Binding::presenter);
    return found != _views.end() ? found->view : nullptr;
}

}  // namespace combat
