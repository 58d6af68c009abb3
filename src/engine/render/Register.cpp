/*
 * Makes the rendering assets and components known to a registry and hooks the visibility update
 * into the engine's run.
 */
#include "engine/Register.h"

#include "engine/data/Registry.h"
#include "engine/render/Atmosphere.h"
#include "engine/render/Camera.h"
#include "engine/render/FigureRenderer.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"

namespace engine {

void RegisterRender(Registry& registry) {
    registry.Add<Material>();
    registry.Add<Mesh>();
    registry.Add<SkyMaterial>();
    registry.Add<Sprite>();
    registry.Add<Texture>();

    registry.Add<Atmosphere>();
    registry.Add<Camera>();
    registry.Add<CameraSky>();

    registry.Add<FigureRenderer>();
    registry.Add<LineRenderer>();
    registry.Add<MeshRenderer>();
    registry.Add<ParticleSystem>();

    // UpdateVisibility is static and walks the watched renderers itself, so a single hook serves
    // them all and no renderer needs its own.
    RunAt(Moment::Layout, &Renderer::UpdateVisibility);
}

}  // namespace engine
