/*
 * Switches scene objects on or off as the selected look changes. OnStart sets the first state and
 * the event handler repeats the same check. VisualSwitcher touches no object itself: its change
 * reaches the variants through VisualManager's event.
 */
#include "meta/visual/VisualVariant.h"

#include "meta/visual/VisualManager.h"

namespace meta {

void VisualVariant::Describe(engine::Type<VisualVariant>& type) {
    type.Namespace("Main.Visual");
    type.Field("_visual", &VisualVariant::_visual);
}

bool VisualVariant::IsUsed() const {
    return VisualManager::SelectedVisual() == _visual;
}

// Listens from creation, so that a change made before OnStart is not missed.
void VisualVariant::OnCreate() {
    VisualManager::OnChangeVisual().Add({this, &VisualVariant::OnChangeVisual});
}

void VisualVariant::OnStart() {
    GetObject().SetActive(IsUsed());
}

// The event does not belong to this component, and a handler left in it would refer to one that is
// gone.
void VisualVariant::OnDestroy() {
    VisualManager::OnChangeVisual().Remove({this, &VisualVariant::OnChangeVisual});
}

void VisualVariant::OnChangeVisual(engine::Ref<VisualData> /*selected*/) {
    // An earlier handler may have selected yet another look, so the saved one counts.
    GetObject().SetActive(IsUsed());
}

void VisualSwitcher::Describe(engine::Type<VisualSwitcher>& type) {
    type.Namespace("Main.Visual");
    type.Operation("Switch", &VisualSwitcher::Switch);
}

void VisualSwitcher::Switch() {
    VisualManager::NextVisual();
}

}  // namespace meta
