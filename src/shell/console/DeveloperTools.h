#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace shell {

class DeveloperTools {
public:
    /// Marks the objects that a screenshot leaves out.
    static constexpr std::string_view TagToIgnore = "IgnoreForScreenshot";

    /// Adds the console command "screenshot".
    static void Register();

    /// Writes a picture of the screen into the data folder. With `exceptions` it is taken at once,
    /// marked objects included; without, at the end of this frame.
    static void TakeScreenshot(bool exceptions);
    /// "Screen2024_05_17_13_45_09_0123.png", by the wall clock.
    static std::string GetScreenshotName();
    static std::filesystem::path GetScreenshotPath();
};

}  // namespace shell
