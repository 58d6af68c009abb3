/*
 * Maps the skins of one hand to their indexes and back, and lets callers step past either end of
 * the list. GetSkin passes its index through LoopIndex first, while GetSkinIndex searches the list
 * for the skin. The left and the right hand each have a config object of their own around the same
 * structure.
 */
#include "meta/skins/HandSkinConfig.h"

#include <algorithm>
#include <stdexcept>

namespace meta {

void HandSkinConfiguration::Describe(engine::Type<HandSkinConfiguration>& type) {
    type.Namespace("Main.Meta.Skins.Configuration");
    type.Field("UnlockFromStartIndex", &HandSkinConfiguration::UnlockFromStartIndex);
    type.Field("UnlockedSkinsByGameProgress", &HandSkinConfiguration::UnlockedSkinsByGameProgress);
}

int HandSkinConfiguration::GetSkinIndex(engine::Ref<SkinData> skin) const {
    const Skins& skins = GetAllSkins();
    // A skin listed twice gets the index of its first place.
    const auto found = std::ranges::find(skins, skin.As<HandSkinData>());
    if (found == skins.end()) {
        throw std::invalid_argument("Skin not found: " + skin->Name());
    }
    return static_cast<int>(found - skins.begin());
}

// This jumps to an end and does not count on by remainder: of 5 skins, 5 and 7 both give 0, and -1
// and -3 both give 4. It therefore suits steps of one. With no skins the result is 0 or -1, and
// at() in GetSkin throws on either.
int HandSkinConfiguration::LoopIndex(int index) const {
    const int last = static_cast<int>(GetAllSkins().size()) - 1;
    if (index > last) {
        return 0;
    }
    return index < 0 ? last : index;
}

engine::Ref<HandSkinData> HandSkinConfiguration::GetSkin(int index) const {
    return GetAllSkins().at(LoopIndex(index));
}

void LeftHandSkinConfig::Describe(engine::Type<LeftHandSkinConfig>& type) {
    type.Namespace("Main.Meta.Skins.Configuration");
    type.Annotate(foundation::ConfigAttribute{"Left Hand Skins", 0});
    type.Field("Configuration", &LeftHandSkinConfig::Configuration);
}

void RightHandSkinConfig::Describe(engine::Type<RightHandSkinConfig>& type) {
    type.Namespace("Main.Meta.Skins.Configuration");
    type.Annotate(foundation::ConfigAttribute{"Right Hand Skins", 1});
    type.Field("Configuration", &RightHandSkinConfig::Configuration);
}

}  // namespace meta
