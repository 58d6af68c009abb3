/*
 * Draws a camera's picture into a target of its own and later puts it on the bound one. Draw
 * gathers the list, then goes from shadows through opaque surfaces and sky to whatever blends.
 * Present reads the view from that list, so it must follow a Draw.
 */
#include "engine/render/internal/WorldDrawer.h"

#include "engine/render/Gizmos.h"
#include "engine/scene/Transform.h"

namespace engine {
namespace {

DrawView ViewOf(const Camera& camera) {
    return {.viewProjection = camera.ProjectionMatrix() * camera.ViewMatrix(),
            .position = camera.GetTransform().Position(),
            .rotation = camera.GetTransform().Rotation(),
            .layers = camera.Layers(),
            .size = camera.PixelSize(),
            .frontLayers = camera.FrontLayers()};
}

}  // namespace

void WorldDrawer::Draw(const Camera& camera, std::span<const std::unique_ptr<DrawPass>> passes) {
    const DrawView view = ViewOf(camera);
    const Lighting lighting = Lighting::For(camera, _clearDay);
    _list.Gather(view, lighting.sunViewProjection);
    _surfaces.Prepare(_list);

    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
    // Clearing depth obeys this mask, which the previous picture left off.
    glDepthMask(GL_TRUE);
    _surfaces.DrawShadows(lighting);
    // Needed after the shadows, which leave their map bound as the target.
    _target.Begin(view.size);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    _surfaces.Draw(DrawStage::Opaque, view, lighting);

    // From here on surfaces are still hidden by opaque ones but no longer hide each other.
    glDepthMask(GL_FALSE);
    _screen.DrawSky(view, lighting);
    glEnable(GL_BLEND);
    _surfaces.Draw(DrawStage::Blended, view, lighting);
    _surfaces.Draw(DrawStage::Additive, view, lighting);
    _sprites.Draw(_list);
    for (const std::unique_ptr<DrawPass>& pass : passes) {
        pass->DrawInWorld(_gpu, view);
    }
    glDisable(GL_DEPTH_TEST);
}

void WorldDrawer::Present() {
    glDisable(GL_BLEND);
    _screen.DrawSmoothed(_target.ColorTexture(), _list.View().size);
    glEnable(GL_BLEND);
    if (Gizmos::AreShown()) {
        _sprites.DrawGizmos(_list.View());
    }
}

}  // namespace engine
