#pragma once

#include <EGL/egl.h>

namespace engine {

/// An OpenGL ES 3.0 context that needs no display, current for as long as it exists. It has no
/// default framebuffer.
class OffscreenContext {
public:
    /// Throws when the system offers none.
    OffscreenContext();
    ~OffscreenContext();

    OffscreenContext(const OffscreenContext&) = delete;
    OffscreenContext& operator=(const OffscreenContext&) = delete;

private:
    EGLDisplay _display = EGL_NO_DISPLAY;
    EGLContext _context = EGL_NO_CONTEXT;
};

}  // namespace engine
