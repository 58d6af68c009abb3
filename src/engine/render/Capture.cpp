/*
 * Takes the picture from the current FrameRenderer, or else from one kept here with its own
 * context.
 */
#include "engine/render/Capture.h"

#include "engine/core/Global.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/internal/OffscreenContext.h"

namespace engine {
namespace {

struct OffscreenRenderer {
    // Declared before the renderer, so the context exists when the renderer is built and outlives
    // it.
    OffscreenContext context;
    FrameRenderer renderer;
};

Global<OffscreenRenderer> offscreen;

}  // namespace

Picture CaptureScreen() {
    FrameRenderer* current = FrameRenderer::Current();
    return (current != nullptr ? *current : offscreen->renderer).DrawPicture();
}

}  // namespace engine
