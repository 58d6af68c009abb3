#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/data/Registry.h"
#include "engine/scene/Scenes.h"

namespace test {

/// The real engine with the whole game registered, an empty scene, no window, a simulated clock and
/// a data folder of its own. Its store is the project's, under a scratch folder that Write fills.
///
/// An error that is logged and not taken with TakeLog fails the test.
class World {
public:
    /// `registerMore` adds classes that only this test has.
    explicit World(void (*registerMore)(engine::Registry&) = nullptr);
    ~World();

    /// Puts a YAML file into the store, hiding the project's file at that path:
    /// "Configs/SaveConfig".
    void Write(std::string_view path, std::string_view yaml);

    /// Makes an object from the text of a template.
    engine::Ref<engine::Object> Spawn(std::string_view yaml);

    /// The same, giving the first T in it.
    template <class T>
    engine::Ref<T> Spawn(std::string_view yaml) {
        return Spawn(yaml)->GetComponentInChildren<T>(engine::Inactive::Include);
    }

    /// The T on the active object that Scenes::Find gives for `path`. Throws when there is none.
    template <class T>
    T& Get(std::string_view path) {
        return *engine::Scenes::Find(path)->GetComponent<T>();
    }

    /// Starts the real game from its first scene.
    void StartGame() { _engine->StartGame(); }

    /// Quits and starts a new engine on the same saves and files; the wall clock goes on.
    void Restart();
    /// The same, as a release build (false) or as a development build, as the world starts.
    void Restart(bool development);

    void SetFrameRate(int framesPerSecond) { _frameSeconds = 1.0 / framesPerSecond; }
    void RunFrames(int count = 1);
    /// Real seconds.
    void Run(double seconds);
    /// Runs until the condition holds; false when it still does not after that many real seconds.
    bool RunUntil(const std::function<bool()>& condition, double seconds);

    /// Gives the lines logged at that level since they were last taken.
    std::vector<std::string> TakeLog(engine::LogLevel level);

    const std::filesystem::path& Folder() const { return _folder; }

private:
    struct Line {
        engine::LogLevel level;
        std::string text;
    };

    void Launch(engine::WallTime clock);

    void (*_registerMore)(engine::Registry&);
    std::filesystem::path _folder;
    std::vector<Line> _log;
    std::optional<engine::Engine> _engine;
    double _frameSeconds = 1.0 / 60.0;
    int _spawnCount = 0;
    bool _development = true;
};

}  // namespace test
