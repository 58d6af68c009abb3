/*
 * Switches an object on or off as the worn skin of its hand changes. It listens to the service of
 * the hand that its skin belongs to, takes the current state once at the start, and follows the
 * event from then on.
 */
#include "meta/skins/HandSkinVariant.h"

#include "meta/skins/SkinsManager.h"

namespace meta {

void HandSkinVariant::Describe(engine::Type<HandSkinVariant>& type) {
    type.Namespace("Main.Meta.Skins");
    type.Field("_attachedSkin", &HandSkinVariant::_attachedSkin);
}

void HandSkinVariant::OnCreate() {
    HandSkinService& hand = SkinsManager::ServiceOf(_attachedSkin->Type);
    // Tied to creation and destruction, not to enabling, because the handler switches this very
    // object off and must still hear when to switch it on again.
    hand.SelectedSkinChange.Add({this, &HandSkinVariant::OnSkinSelected});
}

void HandSkinVariant::OnStart() {
    OnSkinSelected(SkinsManager::ServiceOf(_attachedSkin->Type).SelectedSkin());
}

void HandSkinVariant::OnDestroy() {
    HandSkinService& hand = SkinsManager::ServiceOf(_attachedSkin->Type);
    hand.SelectedSkinChange.Remove({this, &HandSkinVariant::OnSkinSelected});
}

void HandSkinVariant::OnSkinSelected(engine::Ref<SkinData> skin) {
    GetObject().SetActive(skin.As<HandSkinData>() == _attachedSkin);
}

}  // namespace meta
