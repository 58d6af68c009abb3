/*
 * Names the fields of the fog and sky settings for the engine's type description. The three types
 * carry data only: SkyParameters holds a list of SkyColorParameters, while FogParameters refers to
 * neither.
 */
#include "meta/visual/SkyParameters.h"

#include "engine/render/Material.h"

namespace meta {

void FogParameters::Describe(engine::Type<FogParameters>& type) {
    type.Namespace("Main.Visual");
    type.Field("enabled", &FogParameters::enabled);
    type.Field("color", &FogParameters::color);
    type.Field("startDistance", &FogParameters::startDistance);
    type.Field("endDistance", &FogParameters::endDistance);
}

void SkyColorParameters::Describe(engine::Type<SkyColorParameters>& type) {
    type.Namespace("Main.Visual");
    type.Field("name", &SkyColorParameters::name);
    type.Field("startColor", &SkyColorParameters::startColor);
    type.Field("endColor", &SkyColorParameters::endColor);
    type.Field("distance", &SkyColorParameters::distance);
}

// The described namespace is one level deeper than that of the other two types, although all three
// sit together in meta.
void SkyParameters::Describe(engine::Type<SkyParameters>& type) {
    type.Namespace("Main.Visual.Sky");
    type.Field("enabled", &SkyParameters::enabled);
    type.Field("material", &SkyParameters::material);
    type.Field("colors", &SkyParameters::colors);
}

}  // namespace meta
