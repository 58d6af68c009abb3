/*
 * Ties a material's fields to their names in data, and keeps the one default material that is
 * shared by whoever asks for it.
 */
#include "engine/render/Material.h"

#include "engine/core/Global.h"

namespace engine {
namespace {

Global<Ref<Material>> defaultMaterial;

}  // namespace

void Material::Describe(Type<Material>& type) {
    type.Field("color", &Material::color);
    type.Field("meshColors", &Material::meshColors);
    type.Field("emission", &Material::emission);
    type.Field("texture", &Material::texture);
    type.Field("tiling", &Material::tiling);
    type.Field("scroll", &Material::scroll);
    type.Field("worldMapped", &Material::worldMapped);
    type.Field("lit", &Material::lit);
    type.Field("rim", &Material::rim);
    type.Field("gloss", &Material::gloss);
    type.Field("blend", &Material::blend);
    type.Field("doubleSided", &Material::doubleSided);
    type.Field("fog", &Material::fog);
}

// Made on the first request and kept for later ones. Since callers get the same object, a change
// to it shows wherever it is used.
Ref<Material> Material::Default() {
    if (!*defaultMaterial) {
        *defaultMaterial = MakeAsset<Material>("Default");
    }
    return *defaultMaterial;
}

}  // namespace engine
