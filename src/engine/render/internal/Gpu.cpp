/*
 * Keeps textures on the GPU with premultiplied alpha, and draws from the bound buffers while
 * counting. BindTexture asks the mirror, which runs the upload only for a new or changed version.
 * BeginPicture must precede a picture's draws, or the counts would carry on from the last.
 */
#include "engine/render/internal/Gpu.h"

namespace engine {
namespace {

Color32 Premultiplied(Color32 color) {
    const auto scaled = [&](int channel) {
        // Adding 127 rounds to the nearest: 201 at alpha 128 gives 101, where plain division gives
        // 100.
        return static_cast<std::uint8_t>((channel * color.a + 127) / 255);
    };
    return {scaled(color.r), scaled(color.g), scaled(color.b), color.a};
}

}  // namespace

Gpu::Gpu() {
    // Binds the white texture, so that the upload below fills it.
    BindTexture(nullptr);
    UploadPicture(Picture({1, 1}), TextureWrap::Repeat, false);
}

void Gpu::BindTexture(const Texture* texture) {
    if (texture == nullptr) {
        glBindTexture(GL_TEXTURE_2D, _white.Name());
        return;
    }
    const GlTexture& uploaded = _textures.Get(*texture, [&](const GlTexture& copy) {
        glBindTexture(GL_TEXTURE_2D, copy.Name());
        UploadPicture(texture->GetPicture(), texture->Wrap(), texture->HasMipmaps());
    });
    // The mirror skips its callback for an unchanged texture, so binding there would not be
    // enough.
    glBindTexture(GL_TEXTURE_2D, uploaded.Name());
}

void Gpu::DrawTriangles(std::size_t firstIndex, std::size_t indexCount, std::size_t copies) {
    glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                            BufferOffset(firstIndex * sizeof(std::uint32_t)),
                            static_cast<GLsizei>(copies));
    CountDraw(static_cast<int>(indexCount / 3 * copies));
}

void Gpu::BeginPicture() {
    stats = {};
    _textures.DropDestroyed();
}

void UploadPicture(const Picture& picture, TextureWrap wrap, bool mipmaps) {
    std::vector<Color32> texels(picture.Pixels().size());
    std::ranges::transform(picture.Pixels(), texels.begin(), &Premultiplied);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, picture.Size().x, picture.Size().y, 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, texels.data());
    const GLint edge = wrap == TextureWrap::Clamp ? GL_CLAMP_TO_EDGE : GL_REPEAT;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, edge);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, edge);
    // GL's default filter reads mipmaps, and without them the texture would be incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                    mipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    if (mipmaps) {
        glGenerateMipmap(GL_TEXTURE_2D);
    }
}

}  // namespace engine
