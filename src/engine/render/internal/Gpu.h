#pragma once

#include "engine/render/FrameRenderer.h"
#include "engine/render/Texture.h"
#include "engine/render/internal/AssetMirror.h"
#include "engine/render/internal/GlObject.h"

namespace engine {

/// What the passes of one GL context share: its textures, and the count of what was drawn.
class Gpu {
public:
    Gpu();

    /// Binds to the active unit, uploading first when the texture has changed; white for null. On
    /// the GPU, alpha is premultiplied.
    void BindTexture(const Texture* texture);

    /// To be called beside every other glDraw*.
    void CountDraw(int triangles) {
        ++stats.drawCalls;
        stats.triangles += triangles;
    }

    /// Draws triangles from the bound 32-bit indices, and counts the call.
    void DrawTriangles(std::size_t firstIndex, std::size_t indexCount, std::size_t copies = 1);

    /// Zeroes the counts, and frees the textures that were destroyed.
    void BeginPicture();

    DrawStats stats;

private:
    AssetMirror<GlTexture> _textures;
    GlTexture _white;
};

/// Fills the bound texture, premultiplying alpha.
void UploadPicture(const Picture& picture, TextureWrap wrap, bool mipmaps);

}  // namespace engine
