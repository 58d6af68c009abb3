/*
 * Holds one sky and one fog for the whole scene, which static methods read and replace. An enabled
 * Atmosphere writes its fields over both and does not undo this when disabled, so the latest
 * writer wins.
 */
#include "engine/render/Atmosphere.h"

#include "engine/core/Global.h"

namespace engine {
namespace {

Global<Ref<Material>> sceneSky;
Global<FogSettings> sceneFog;

}  // namespace

void SkyMaterial::Describe(Type<SkyMaterial>& type) {
    type.Extends<Material>();
    type.Field("zenith", &SkyMaterial::zenith);
    type.Field("horizon", &SkyMaterial::horizon);
    type.Field("nadir", &SkyMaterial::nadir);
    type.Field("sunElevation", &SkyMaterial::sunElevation);
    type.Field("sunAzimuth", &SkyMaterial::sunAzimuth);
    type.Field("sunlight", &SkyMaterial::sunlight);
    type.Field("ambientAbove", &SkyMaterial::ambientAbove);
    type.Field("ambientBelow", &SkyMaterial::ambientBelow);
    type.Field("shadowDistance", &SkyMaterial::shadowDistance);
}

// Turning the unit forward vector keeps its length at 1. The elevation is negated because a
// positive pitch tips forward downwards. The defaults, 50 and -130 degrees, give about -0.49 along
// x, 0.77 up and -0.41 along z.
Vec3 SkyMaterial::DirectionToSun() const {
    return Euler(-sunElevation, sunAzimuth, 0.0f) * kForward;
}

void FogSettings::Describe(Type<FogSettings>& type) {
    type.Field("enabled", &FogSettings::enabled);
    type.Field("color", &FogSettings::color);
    type.Field("startDistance", &FogSettings::startDistance);
    type.Field("endDistance", &FogSettings::endDistance);
}

void Atmosphere::Describe(Type<Atmosphere>& type) {
    type.Field("sky", &Atmosphere::_sky);
    type.Field("fog", &Atmosphere::_fog);
}

Ref<Material> Atmosphere::Sky() {
    return *sceneSky;
}

void Atmosphere::SetSky(Ref<Material> sky) {
    *sceneSky = sky;
}

// Gives the shared settings themselves, so a change through the reference applies to the scene
// without a setter.
FogSettings& Atmosphere::Fog() {
    return *sceneFog;
}

void Atmosphere::OnEnable() {
    SetSky(_sky);
    // The fog is copied, so later changes to `_fog` do not reach the scene until the component is
    // enabled again.
    Fog() = _fog;
}

void CameraSky::Describe(Type<CameraSky>& type) {
    type.Field("material", &CameraSky::_material);
    type.Operation("SetMaterial", &CameraSky::SetMaterial);
}

}  // namespace engine
