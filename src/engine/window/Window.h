#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Math.h"

namespace engine {

class Engine;

/// Puts an engine on the desktop: its picture, input, sound, rumble and web addresses.
class Window {
public:
    /// Where this user's programs keep their data: a folder of that name there.
    static std::filesystem::path UserDataFolder(const std::string& program);

    /// The engine must outlive it. It shrinks to fit the desktop. Throws, with one line for the
    /// player, when there is no display or no OpenGL ES 3.0.
    Window(Engine& engine, const std::string& title, Vec2Int size);
    ~Window();

    /// Runs frames at the target frame rate until the game quits, the window is closed, or the
    /// process is told to end. In the background the game is saved and stands still.
    void Run();

private:
    struct Parts;

    void HandleEvents();
    void SetInBackground(bool inBackground);

    Engine& _engine;
    std::unique_ptr<Parts> _parts;
    bool _inBackground = false;
};

}  // namespace engine
