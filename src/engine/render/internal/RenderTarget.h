#pragma once

#include "engine/render/Picture.h"
#include "engine/render/internal/GlObject.h"

namespace engine {

/// A framebuffer of textures that later passes can read.
class RenderTarget {
public:
    enum class Kind { Color, ColorAndDepth, ShadowMap };

    explicit RenderTarget(Kind kind) : _kind(kind) {}

    /// Has what follows drawn here, at that size.
    void Begin(Vec2Int size);

    const GlTexture& ColorTexture() const { return _color; }
    const GlTexture& DepthTexture() const { return _depth; }

    /// What was drawn, made opaque.
    Picture Read() const;

private:
    void Attach(GlTexture& texture, GLenum attachment, GLenum format) const;

    Kind _kind;
    Vec2Int _size;
    GlFramebuffer _framebuffer;
    GlTexture _color;
    GlTexture _depth;
};

}  // namespace engine
