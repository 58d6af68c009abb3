/*
 * Keeps a framebuffer whose textures follow the size asked for. Begin binds it and, when the size
 * has changed, has Attach make new textures for the kind of target; Read copies the colour back
 * into a Picture.
 */
#include "engine/render/internal/RenderTarget.h"

namespace engine {

void RenderTarget::Begin(Vec2Int size) {
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer.Name());
    glViewport(0, 0, size.x, size.y);
    // Stores the new size before Attach reads it, and keeps the textures when nothing changed.
    if (std::exchange(_size, size) == size) {
        return;
    }
    if (_kind == Kind::ShadowMap) {
        Attach(_depth, GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT16);
        // Applies to the depth texture Attach left bound; shadow samplers then return comparison
        // results instead of depths.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
        return;
    }
    Attach(_color, GL_COLOR_ATTACHMENT0, GL_RGBA8);
    if (_kind == Kind::ColorAndDepth) {
        Attach(_depth, GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24);
    }
}

Picture RenderTarget::Read() const {
    Picture picture(_size);
    // Binds only for reading, so the target being drawn to stays as it is.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _framebuffer.Name());
    glReadPixels(0, 0, _size.x, _size.y, GL_RGBA, GL_UNSIGNED_BYTE, picture.Pixels().data());
    for (Color32& pixel : picture.Pixels()) {
        pixel.a = 255;
    }
    return picture;
}

void RenderTarget::Attach(GlTexture& texture, GLenum attachment, GLenum format) const {
    // Storage from glTexStorage2D cannot be resized, so a new size needs a new texture.
    texture = GlTexture();
    glBindTexture(GL_TEXTURE_2D, texture.Name());
    glTexStorage2D(GL_TEXTURE_2D, 1, format, _size.x, _size.y);
    // Plain depth cannot be filtered.
    const GLint filter = format == GL_DEPTH_COMPONENT24 ? GL_NEAREST : GL_LINEAR;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glFramebufferTexture2D(GL_FRAMEBUFFER, attachment, GL_TEXTURE_2D, texture.Name(), 0);
}

}  // namespace engine
