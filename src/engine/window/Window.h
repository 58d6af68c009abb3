#pragma once

#include <filesystem>
#include <future>
#include <memory>
#include <string>

#include "engine/core/Math.h"

namespace engine {

class Display;
class Engine;
class VideoDriver;

/// Puts an engine on the desktop: its picture, input, sound, rumble and web addresses.
class Window {
public:
    /// A window that is being opened in the background. Loading the graphics driver takes about as
    /// long as starting the engine, so one is made first and the engine meanwhile.
    class Opening {
    public:
        /// Make it before any other thread is started. The size shrinks to fit the desktop.
        Opening(const std::string& title, Vec2Int size);
        ~Opening();

    private:
        friend class Window;

        std::unique_ptr<VideoDriver> _driver;
        std::future<std::unique_ptr<Display>> _display;
    };

    /// Where this user's programs keep their data: a folder of that name there.
    static std::filesystem::path UserDataFolder(const std::string& program);

    /// The engine must outlive it. Throws, with one line for the player, when there is no display
    /// or no OpenGL ES 3.0.
    Window(Engine& engine, Opening& opening);
    ~Window();

    /// Runs frames at the target frame rate until the game quits, the window is closed, or the
    /// process is told to end. In the background the game is saved and stands still.
    void Run();

private:
    struct Parts;

    void RunFrame(double seconds);
    void ConnectDevices();
    void HandleEvents();
    void SetInBackground(bool inBackground);

    Engine& _engine;
    std::unique_ptr<Parts> _parts;
    bool _inBackground = false;
};

}  // namespace engine
