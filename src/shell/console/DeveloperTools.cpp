/*
 * Saves pictures of the screen as PNG files named by the moment they are requested. A direct
 * capture happens inside the call; the other kind runs as a routine on GameLogic, which hides the
 * tagged objects, waits for the end of the frame, captures and shows them again. That second path
 * needs a GameLogic instance.
 */
#include "shell/console/DeveloperTools.h"

#include <chrono>

#include <fmt/core.h>

#include "engine/console/ConsoleCommands.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/render/Capture.h"
#include "engine/scene/Scenes.h"
#include "engine/time/WallClock.h"
#include "shell/loop/GameLogic.h"

namespace shell {

namespace {

void Capture(const std::filesystem::path& file) {
    engine::CaptureScreen().SavePng(file);
}

// The path is taken by value because the routine goes on after TakeScreenshot has returned and its
// local path is gone.
engine::Routine CaptureWithoutMarked(std::filesystem::path file) {
    const auto hidden = engine::Scenes::FindAllWithTag(DeveloperTools::TagToIgnore);
    const auto show = [&hidden](bool shown) {
        for (const engine::Ref<engine::Object>& object : hidden) {
            // An object may have been destroyed during the wait for the end of the frame.
            if (object) {
                object->SetActive(shown);
            }
        }
    };
    show(false);
    // The objects must be hidden before this wait, so that the frame is drawn without them.
    co_await engine::EndOfFrame();
    engine::Guarded(nullptr, [&file] { Capture(file); });
    show(true);
}

}  // namespace

void DeveloperTools::Register() {
    engine::ConsoleCommands commands;
    commands.Method(
        "screenshot", +[] { TakeScreenshot(false); });
    commands.Method("screenshot", &TakeScreenshot);
}

void DeveloperTools::TakeScreenshot(bool exceptions) {
    const std::filesystem::path file = GetScreenshotPath() / GetScreenshotName();
    if (exceptions) {
        Capture(file);
    } else {
        GameLogic::Instance()->StartRoutine(CaptureWithoutMarked(file));
    }
    // Without `exceptions` this is logged before the file is written, as the routine is still
    // waiting.
    engine::Log::Warning("Screen capture: {}", file.string());
}

std::string DeveloperTools::GetScreenshotName() {
    namespace chrono = std::chrono;
    // One reading of the clock serves both date and time, so they agree even around midnight.
    // Rounding down to milliseconds makes the last part run from 0 to 999: 123 is written as 0123.
    // Two names made within the same millisecond are equal.
    const auto now = chrono::floor<chrono::milliseconds>(engine::WallClock::Now());
    const auto midnight = chrono::floor<chrono::days>(now);
    const chrono::year_month_day date(midnight);
    const chrono::hh_mm_ss time(now - midnight);
    return fmt::format("Screen{:04}_{:02}_{:02}_{:02}_{:02}_{:02}_{:04}.png",
                       static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                       static_cast<unsigned>(date.day()), time.hours().count(),
                       time.minutes().count(), time.seconds().count(), time.subseconds().count());
}

std::filesystem::path DeveloperTools::GetScreenshotPath() {
    return engine::Application::DataFolder();
}

}  // namespace shell
