#pragma once

#include "engine/render/Atmosphere.h"
#include "meta/visual/SkyParameters.h"

namespace meta {

/// Gives a camera's sky a material of its own, so that the shared asset is never changed.
class SkyboxHandler : public engine::Component {
public:
    static void Describe(engine::Type<SkyboxHandler>& type);

    /// With no material in the parameters, the sky's present one stays in use.
    void Init(const SkyParameters& parameters);
    /// Does nothing for an unset material.
    void SetMaterial(engine::Ref<engine::Material> material);

private:
    void OnDestroy() override;

    engine::Ref<engine::CameraSky> _skybox;
    engine::Ref<engine::Material> _material;
    engine::Ref<engine::Material> _ownCopy;
};

}  // namespace meta
