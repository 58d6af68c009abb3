#pragma once

#include <memory>

#include "engine/render/Picture.h"

namespace engine {

/// What one picture took.
struct DrawStats {
    int drawCalls = 0;  ///< Of every pass, the shadows' and the interface's included.
    int shadowDrawCalls = 0;
    int triangles = 0;
};

/// Draws the scene through the main camera, then the interface, at the screen's size.
///
/// It needs an OpenGL ES 3.0 context that is current for all its life, and a running engine while
/// it draws. It brings its own depth buffer and anti-aliasing: the window needs neither. Only one
/// exists at a time.
class FrameRenderer {
public:
    FrameRenderer();
    ~FrameRenderer();

    FrameRenderer(const FrameRenderer&) = delete;
    FrameRenderer& operator=(const FrameRenderer&) = delete;

    /// The one that exists, or null.
    static FrameRenderer* Current();
    /// Of the last picture drawn in this run of the engine; zeros before the first.
    static DrawStats LastStats();

    /// Into the context's default framebuffer.
    void Draw();
    Picture DrawPicture();

private:
    class Pipeline;

    std::unique_ptr<Pipeline> _pipeline;
};

}  // namespace engine
