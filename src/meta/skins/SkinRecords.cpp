/*
 * Lets shop data open a hand skin as a reward, or put one on as a selection. Both find the hand's
 * service by the skin's own type, and hold no state besides the skin.
 */
#include "meta/skins/SkinRecords.h"

#include "foundation/serialization/Attributes.h"
#include "meta/skins/SkinsManager.h"

namespace meta {

void UnlockSkin::Describe(engine::Type<UnlockSkin>& type) {
    type.Namespace("Main.Meta.Economic.Rewards");
    type.Annotate(foundation::CustomPolymorphicName{"Unlock Skin"});
    type.Field("SkinData", &UnlockSkin::SkinData);
}

void UnlockSkin::TakeReward() {
    // SkinData is the field here, which hides the class of that name. A skin that is already open
    // stays as it is.
    SkinsManager::ServiceOf(SkinData->Type).OpenSkin(SkinsManager::IndexOf(SkinData));
}

void SkinSelect::Describe(engine::Type<SkinSelect>& type) {
    type.Namespace("Main.Meta.Shop.Selectors");
    type.Annotate(foundation::CustomPolymorphicName{"Set Skin"});
    type.Field("Skin", &SkinSelect::Skin);
}

void SkinSelect::Select() {
    SkinsManager::ServiceOf(Skin->Type).SetSelectedSkinIndex(SkinsManager::IndexOf(Skin));
}

// Asks the service, so it is also right after the skin was changed elsewhere.
bool SkinSelect::IsSelected() const {
    return SkinsManager::ServiceOf(Skin->Type).SelectedSkinIndex() == SkinsManager::IndexOf(Skin);
}

}  // namespace meta
