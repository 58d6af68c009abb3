#pragma once

#include <memory>
#include <string>

#include <SDL.h>

#include "engine/core/Math.h"

namespace engine {

/// SDL's life with its video driver. Start it while the program has one thread: with no session
/// bus, SDL forks to look for one, and a child forked while another thread holds a lock (the
/// allocator's, under the sanitizers) can hang for good, and the parent with it.
class VideoDriver {
public:
    /// Throws when there is no display.
    VideoDriver();
    ~VideoDriver() { SDL_Quit(); }

    VideoDriver(const VideoDriver&) = delete;
    VideoDriver& operator=(const VideoDriver&) = delete;
};

/// A window with an OpenGL ES 3.0 context, while a VideoDriver lives.
class Display {
public:
    /// Throws when there is no such context. It uses nothing of the engine, and X11 and Wayland let
    /// any thread make it.
    Display(const std::string& title, Vec2Int size);

    /// Shows the window, and makes its context current. All further use is for this thread.
    void Show();

    /// In the units of mouse events, which on a dense screen are larger than pixels.
    Vec2Int PointSize() const;
    Vec2Int PixelSize() const;

    void Present();

private:
    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> _window{nullptr, &SDL_DestroyWindow};
    std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> _context{nullptr, &SDL_GL_DeleteContext};
};

}  // namespace engine
