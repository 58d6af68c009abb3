/*
 * Opens a surfaceless EGL display, creates a context on it without a config and makes that context
 * current with no surface to draw to. Drawing therefore has to go to framebuffer objects, and GL
 * calls work on the constructing thread until the destructor runs.
 */
#include "engine/render/internal/OffscreenContext.h"

#include <array>
#include <stdexcept>

#include <EGL/eglext.h>
#include <fmt/core.h>

namespace engine {

OffscreenContext::OffscreenContext()
    : _display(eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, nullptr, nullptr)) {
    constexpr std::array<EGLint, 3> kVersion{EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
    if (eglInitialize(_display, nullptr, nullptr) && eglBindAPI(EGL_OPENGL_ES_API)) {
        _context = eglCreateContext(_display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, kVersion.data());
    }
    if (_context == EGL_NO_CONTEXT ||
        !eglMakeCurrent(_display, EGL_NO_SURFACE, EGL_NO_SURFACE, _context)) {
        // Read before eglTerminate, as each EGL call replaces the error left by the last.
        const EGLint error = eglGetError();
        eglTerminate(_display);
        throw std::runtime_error(
            fmt::format("no OpenGL ES 3.0 to draw offscreen with (EGL error {:#x})", error));
    }
}

// The display stays initialised: the driver is then loaded only once in a process.
OffscreenContext::~OffscreenContext() {
    // Released first, because a context that is still current would outlive its destruction.
    eglMakeCurrent(_display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroyContext(_display, _context);
}

}  // namespace engine
