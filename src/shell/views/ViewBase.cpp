/*
 * Shows and hides a view by passing the request to its Root, so the view itself switches no scene
 * object.
 */
#include "shell/views/ViewBase.h"

namespace shell {

void ViewBase::Describe(engine::Type<ViewBase>& type) {
    type.Namespace("Misc.VariableViews.Base");
    type.Field("Root", &ViewBase::Root);
    type.Operation("Enable", &ViewBase::Enable);
    type.Operation("Disable", &ViewBase::Disable);
}

void ViewBase::Enable() {
    engine::Required(Root).TryEnable();
}

void ViewBase::Disable() {
    engine::Required(Root).TryDisable();
}

}  // namespace shell
