#pragma once

#include "engine/core/Application.h"

namespace engine {

class Registry;

/// One run of the engine; only one exists at a time. It owns no window and no clock: whoever holds
/// it says how long each frame took, so the same game runs on screen, in tests and in scripts.
class Engine {
public:
    /// `registerGame` lists the game's types and hooks. Throws when the engine cannot start.
    Engine(LaunchOptions options, void (*registerGame)(Registry&));
    /// Tells components that the program quits, destroys everything and resets every Global.
    ~Engine();

    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    /// Loads a scene, by default the first of the project's list, with the run-on-load hooks
    /// around.
    void StartGame(std::string_view scene = {});

    /// Runs one frame, `realSeconds` after the one before.
    void RunFrame(double realSeconds);
};

}  // namespace engine
