/*
 * Registers the fields of skins and hand skins under the names by which the engine's type
 * description knows them.
 */
#include "meta/skins/SkinData.h"

#include "engine/render/Sprite.h"

namespace meta {

void SkinData::Describe(engine::Type<SkinData>& type) {
    type.Namespace("Main.Meta.Skins");
    type.Field("Icon", &SkinData::Icon);
    type.Field("Placeholder", &SkinData::Placeholder);
    type.Field("ShopDefaultPrice", &SkinData::ShopDefaultPrice);
}

void HandSkinData::Describe(engine::Type<HandSkinData>& type) {
    type.Namespace("Main.Meta.Skins");
    // Names the base type, whose fields are described above and are not listed again here.
    type.Extends<SkinData>();
    type.Field("Type", &HandSkinData::Type);
    type.Field("GloveType", &HandSkinData::GloveType);
}

}  // namespace meta
