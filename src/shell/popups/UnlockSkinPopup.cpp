/*
 * Fills the popup with a skin's icon and the progress towards it when Init is called.
 */
#include "shell/popups/UnlockSkinPopup.h"

#include "engine/render/Sprite.h"
#include "meta/skins/SkinData.h"

namespace shell {

void UnlockSkinPopup::Describe(engine::Type<UnlockSkinPopup>& type) {
    type.Namespace("Main.UI.Popups");
    type.Extends<Popup>();
    type.Field("_icon", &UnlockSkinPopup::_icon);
    type.Field("_background", &UnlockSkinPopup::_background);
    type.Field("_progressViews", &UnlockSkinPopup::_progressViews);
}

void UnlockSkinPopup::Init(const meta::SkinData& data, float progress) {
    _icon->SetSprite(data.Icon);
    // With no background image or no placeholder, the template's own look stays.
    if (_background && data.Placeholder) {
        _background->SetSprite(data.Placeholder);
    }
    for (const engine::Ref<FloatView>& view : _progressViews) {
        // Passed on as given, without a clamp: 0.25 reaches every view as 0.25.
        view->SetValue(progress);
    }
}

}  // namespace shell
