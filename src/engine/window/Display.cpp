#include "engine/window/internal/Display.h"

#include <csignal>
#include <stdexcept>

#include <fmt/core.h>

#include "engine/window/internal/QuietTerminal.h"

namespace engine {

namespace {

/// With no display SDL falls back on a driver that shows nothing.
bool ShowsNothingUnasked() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return (driver == "offscreen" || driver == "dummy") && SDL_getenv("SDL_VIDEODRIVER") == nullptr;
}

Vec2Int FitToDesktop(Vec2Int size) {
    constexpr int kTitleBarHeight = 48;

    SDL_Rect desktop{};
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) {
        return size;
    }
    const Vec2 room = Vec2(desktop.w, desktop.h - kTitleBarHeight) / Vec2(size);
    return Vec2(size) * std::min({room.x, room.y, 1.0f});
}

}  // namespace

VideoDriver::VideoDriver() {
    // Input makes a finger work the mouse button; SDL must not do so a second time.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // Through EGL, as on a phone.
    SDL_SetHint(SDL_HINT_OPENGL_ES_DRIVER, "1");
    // Or SDL starts the whole driver a second time, through GLX.
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    // A script's background job starts with SIGINT ignored, and SDL would leave it so.
    std::signal(SIGINT, SIG_DFL);

    const QuietTerminal quiet;
    if (SDL_Init(SDL_INIT_VIDEO) != 0 || ShowsNothingUnasked()) {
        SDL_Quit();
        throw std::runtime_error("there is no display to open a window on");
    }
}

Display::Display(const std::string& title, Vec2Int size) {
    constexpr Vec2Int kSmallestSize{180, 320};

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    const QuietTerminal quiet;
    size = FitToDesktop(size);
    _window.reset(SDL_CreateWindow(
        title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
        SDL_WINDOW_HIDDEN | SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (_window) {
        _context.reset(SDL_GL_CreateContext(_window.get()));
    }
    if (!_context) {
        throw std::runtime_error(fmt::format("OpenGL ES 3.0 is not available: {}", SDL_GetError()));
    }
    SDL_SetWindowMinimumSize(_window.get(), kSmallestSize.x, kSmallestSize.y);
    SDL_GL_MakeCurrent(_window.get(), nullptr);
}

void Display::Show() {
    SDL_ShowWindow(_window.get());
    if (SDL_GL_MakeCurrent(_window.get(), _context.get()) != 0) {
        throw std::runtime_error(fmt::format("the window cannot be drawn in: {}", SDL_GetError()));
    }
    SDL_GL_SetSwapInterval(1);
}

Vec2Int Display::PointSize() const {
    Vec2Int size;
    SDL_GetWindowSize(_window.get(), &size.x, &size.y);
    return size;
}

Vec2Int Display::PixelSize() const {
    Vec2Int size;
    SDL_GL_GetDrawableSize(_window.get(), &size.x, &size.y);
    return size;
}

void Display::Present() {
    SDL_GL_SwapWindow(_window.get());
}

}  // namespace engine
