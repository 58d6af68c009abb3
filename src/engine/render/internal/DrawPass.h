#pragma once

#include <memory>
#include <span>

#include "engine/render/internal/DrawView.h"
#include "engine/render/internal/Gpu.h"

namespace engine {

/// Drawing that another module adds to every picture. It lives and dies with the GL context, so it
/// may own GL objects.
///
/// Both calls find blending on for premultiplied alpha, and depth writes, culling and the scissor
/// off, and must leave them so. Programs, vertex arrays, buffers and texture unit 0 are theirs.
class DrawPass {
public:
    virtual ~DrawPass() = default;

    /// After the world's transparent things, with the depth test on. Not called without a camera.
    virtual void DrawInWorld(Gpu& gpu, const DrawView& view) = 0;
    /// Last, over the finished world, with no depth or stencil buffer.
    virtual void DrawOnScreen(Gpu& gpu, Vec2Int size) = 0;
};

using DrawPassFactory = std::unique_ptr<DrawPass> (*)();

/// For a module's Register function. `make` runs before a context's first picture, if there is one.
void AddDrawPass(DrawPassFactory make);
std::span<const DrawPassFactory> DrawPassFactories();

}  // namespace engine
