/*
 * Puts a private copy of a material on a camera's sky. Init chooses the material and SetMaterial
 * copies it. _ownCopy is what this component must destroy, whereas _material may also refer to a
 * material that was merely found on the sky.
 */
#include "meta/visual/SkyboxHandler.h"

namespace meta {

void SkyboxHandler::Describe(engine::Type<SkyboxHandler>& type) {
    type.Namespace("Main.Visual.Sky");
    type.Field("_skybox", &SkyboxHandler::_skybox);
    type.Field("_material", &SkyboxHandler::_material);
    type.Operation("Init", &SkyboxHandler::Init);
    type.Operation("SetMaterial", &SkyboxHandler::SetMaterial);
}

void SkyboxHandler::Init(const SkyParameters& parameters) {
    if (!parameters.enabled) {
        return;
    }
    if (parameters.material) {
        SetMaterial(parameters.material);
    } else if (_skybox->GetMaterial()) {
        _material = _skybox->GetMaterial();
    }
}

void SkyboxHandler::SetMaterial(engine::Ref<engine::Material> material) {
    if (!material) {
        return;
    }
    // The new copy is made before the old one is destroyed, so even the old copy itself may be
    // passed in.
    engine::Destroy(std::exchange(_ownCopy, engine::CopyAsset(*material)));
    _material = _ownCopy;
    _skybox->SetMaterial(_material);
}

void SkyboxHandler::OnDestroy() {
    engine::Destroy(_ownCopy);
}

}  // namespace meta
