/*
 * Registers the fields of a glove's definition and of its visual data under the names that data
 * refers to them by.
 */
#include "game/gloves/GunDefinition.h"

#include "engine/render/Sprite.h"
#include "engine/scene/Object.h"

namespace game {

void GunVisualData::Describe(engine::Type<GunVisualData>& type) {
    type.Field("Icon", &GunVisualData::Icon);
    type.Field("IconColor", &GunVisualData::IconColor);
}

void GunDefinition::Describe(engine::Type<GunDefinition>& type) {
    type.Field("DamageParameters", &GunDefinition::DamageParameters);
    // SpellCaster passes this list instead of DamageParameters for an area spell; the two are not
    // merged.
    type.Field("AOEParametrs", &GunDefinition::AOEParametrs);
    type.Field("ProjectileTemplate", &GunDefinition::ProjectileTemplate);
    type.Field("AOEProjecticleTemplate", &GunDefinition::AOEProjecticleTemplate);
    type.Field("_visual", &GunDefinition::_visual);
}

}  // namespace game
