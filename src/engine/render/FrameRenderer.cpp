#include "engine/render/FrameRenderer.h"

#include "engine/core/Global.h"
#include "engine/device/Screen.h"
#include "engine/render/Gizmos.h"
#include "engine/render/internal/DrawPass.h"
#include "engine/render/internal/ScreenDrawer.h"
#include "engine/render/internal/SpriteDrawer.h"
#include "engine/render/internal/SurfaceDrawer.h"
#include "engine/scene/Transform.h"

namespace engine {
namespace {

/// Not a Global: the window's renderer may be older than the engine, and outlive it.
FrameRenderer* current = nullptr;
Global<DrawStats> lastStats;

DrawView ViewOf(const Camera& camera) {
    return {.viewProjection = camera.ProjectionMatrix() * camera.ViewMatrix(),
            .position = camera.GetTransform().Position(),
            .rotation = camera.GetTransform().Rotation(),
            .layers = camera.Layers(),
            .size = camera.PixelSize(),
            .frontLayers = camera.FrontLayers()};
}

}  // namespace

/// The passes of a picture, in their order, and all that they keep on the GPU.
class FrameRenderer::Pipeline {
public:
    /// Into `target`, or into the default framebuffer.
    void Draw(RenderTarget* target) {
        const Vec2Int size = Screen::Size();
        BeginPicture();
        const Ref<Camera> camera = Camera::Main();
        if (camera) {
            DrawWorld(*camera);
        }

        if (target != nullptr) {
            target->Begin(size);
        } else {
            glBindFramebuffer(GL_FRAMEBUFFER, 0);
            glViewport(0, 0, size.x, size.y);
        }
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_BLEND);
        glDepthMask(GL_FALSE);
        glClear(GL_COLOR_BUFFER_BIT);
        if (camera) {
            _screen.DrawSmoothed(_world.ColorTexture(), size);
        }

        glEnable(GL_BLEND);
        if (camera && Gizmos::AreShown()) {
            _sprites.DrawGizmos(_list.View());
        }
        for (const std::unique_ptr<DrawPass>& pass : _passes) {
            pass->DrawOnScreen(_gpu, size);
        }
        *lastStats = _gpu.stats;
    }

    Picture DrawPicture() {
        Draw(&_capture);
        return _capture.Read();
    }

private:
    void BeginPicture() {
        while (_passes.size() < DrawPassFactories().size()) {
            _passes.push_back(DrawPassFactories()[_passes.size()]());
        }
        _gpu.BeginPicture();
        glDisable(GL_DITHER);
        glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glDepthFunc(GL_LEQUAL);
    }

    void DrawWorld(const Camera& camera) {
        const DrawView view = ViewOf(camera);
        const Lighting lighting = Lighting::For(camera, _clearDay);
        _list.Gather(view, lighting.sunViewProjection);
        _surfaces.Prepare(_list);

        glDisable(GL_BLEND);
        glEnable(GL_DEPTH_TEST);
        glDepthMask(GL_TRUE);
        _surfaces.DrawShadows(lighting);
        _world.Begin(view.size);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        _surfaces.Draw(DrawStage::Opaque, view, lighting);

        glDepthMask(GL_FALSE);
        _screen.DrawSky(view, lighting);
        glEnable(GL_BLEND);
        _surfaces.Draw(DrawStage::Blended, view, lighting);
        _surfaces.Draw(DrawStage::Additive, view, lighting);
        _sprites.Draw(_list);
        for (const std::unique_ptr<DrawPass>& pass : _passes) {
            pass->DrawInWorld(_gpu, view);
        }
    }

    const SkyMaterial _clearDay{};
    DrawList _list;
    Gpu _gpu;
    SurfaceDrawer _surfaces{_gpu};
    SpriteDrawer _sprites{_gpu};
    ScreenDrawer _screen{_gpu};
    std::vector<std::unique_ptr<DrawPass>> _passes;
    RenderTarget _world{RenderTarget::Kind::ColorAndDepth};
    RenderTarget _capture{RenderTarget::Kind::Color};
};

FrameRenderer::FrameRenderer() : _pipeline(std::make_unique<Pipeline>()) {
    current = this;
}

FrameRenderer::~FrameRenderer() {
    current = nullptr;
}

FrameRenderer* FrameRenderer::Current() {
    return current;
}

DrawStats FrameRenderer::LastStats() {
    return *lastStats;
}

void FrameRenderer::Draw() {
    _pipeline->Draw(nullptr);
}

Picture FrameRenderer::DrawPicture() {
    return _pipeline->DrawPicture();
}

}  // namespace engine
