#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/time/WallClock.h"

namespace engine {

/// What one run of the engine is started with.
struct LaunchOptions {
    /// The folders of the resource store; of two files with one path, the earlier folder's counts.
    std::vector<std::filesystem::path> assetFolders;
    /// Where saves and screenshots go.
    std::filesystem::path dataFolder;
    std::uint64_t seed = 1;
    bool development = false;
    /// When set, the wall clock starts here and advances with the frames instead of by itself.
    std::optional<WallTime> simulatedClock;
};

/// The running program, as the game sees it.
class Application {
public:
    static std::string_view Version();
    /// The `assets` folder of the source tree that this program was built from.
    static std::filesystem::path DefaultAssetFolder();

    static const LaunchOptions& Options();
    static const std::filesystem::path& DataFolder() { return Options().dataFolder; }
    static bool IsDevelopmentBuild() { return Options().development; }

    /// Frames a second that the window is paced to.
    static int TargetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);

    /// Asks for the program to end after this frame.
    static void Quit();
    static bool IsQuitRequested();

private:
    friend class Engine;
    static void Begin(LaunchOptions options);
};

}  // namespace engine
