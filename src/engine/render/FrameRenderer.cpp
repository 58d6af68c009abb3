#include "engine/render/FrameRenderer.h"

#include "engine/core/Global.h"
#include "engine/device/Screen.h"
#include "engine/render/internal/WorldDrawer.h"

namespace engine {
namespace {

/// Not a Global: the window's renderer may be older than the engine, and outlive it.
FrameRenderer* current = nullptr;
Global<DrawStats> lastStats;

}  // namespace

/// All that is kept on the GPU.
class FrameRenderer::Pipeline {
public:
    /// Into `target`, or into the default framebuffer.
    void Draw(RenderTarget* target) {
        const Vec2Int size = Screen::Size();
        BeginPicture();
        const Ref<Camera> camera = Camera::Main();
        if (camera) {
            (_world ? *_world : _world.emplace(_gpu)).Draw(*camera, _passes);
        }

        if (target != nullptr) {
            target->Begin(size);
        } else {
            glBindFramebuffer(GL_FRAMEBUFFER, 0);
            glViewport(0, 0, size.x, size.y);
        }
        glClear(GL_COLOR_BUFFER_BIT);
        if (camera) {
            _world->Present();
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
        glEnable(GL_BLEND);
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glDepthFunc(GL_LEQUAL);
    }

    Gpu _gpu;
    std::optional<WorldDrawer> _world;  ///< Its shaders wait for a camera, to start up sooner.
    std::vector<std::unique_ptr<DrawPass>> _passes;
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
