/*
 * Shows and hides an element through its canvas group's alpha, without deactivating the object.
 */
#include "shell/widgets/UIElement.h"

#include "engine/ui/CanvasGroup.h"
#include "foundation/scene/SceneObjectExtension.h"

namespace shell {

void UIElement::Describe(engine::Type<UIElement>& type) {
    type.Namespace("Main.UI.Main");
    type.Operation("SetActive", &UIElement::SetActive);
}

engine::CanvasGroup& UIElement::Group() {
    // Found or added on first use, so SetActive also works before OnCreate.
    if (!_canvasGroup) {
        _canvasGroup =
            foundation::SceneObjectExtension::GetOrAddComponent<engine::CanvasGroup>(GetObject());
    }
    return *_canvasGroup;
}

void UIElement::SetActive(bool isActive) {
    Group().SetAlpha(isActive ? 1.0f : 0.0f);
    // Otherwise the invisible element would still catch clicks.
    Group().SetBlocksRaycasts(isActive);
}

void UIElement::OnCreate() {
    Group();
}

}  // namespace shell
