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

    /// To be called beside every glDraw*.
    void CountDraw(int triangles) {
        ++stats.drawCalls;
        stats.triangles += triangles;
    }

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
