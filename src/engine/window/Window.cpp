/*
 * Drives an engine from SDL: opens the window, paces the frames and passes events on. Opening
 * starts the video driver on the calling thread and makes the Display on another; the Window
 * constructor waits for that Display, shows it and takes over both. Run draws a first frame,
 * connects sound and controllers, then repeats events, frame and sleep until a quit is requested.
 * In the background events are still handled, but no frame runs.
 */
#include "engine/window/Window.h"

#include <chrono>
#include <optional>
#include <thread>

#include "engine/Engine.h"
#include "engine/audio/internal/Speakers.h"
#include "engine/core/Frame.h"
#include "engine/core/Log.h"
#include "engine/device/Device.h"
#include "engine/device/Screen.h"
#include "engine/input/InputQueue.h"
#include "engine/prefs/Preferences.h"
#include "engine/render/FrameRenderer.h"
#include "engine/window/internal/DesktopServices.h"
#include "engine/window/internal/InputTranslator.h"
#include "engine/window/internal/QuietTerminal.h"

namespace engine {

namespace {

using Clock = std::chrono::steady_clock;

// Asked for again on every pass of the loop, so a changed target takes effect at once. A target of
// 30 gives about 33.3 ms; zero or less falls back on 60 frames a second, about 16.7 ms.
Clock::duration FramePeriod() {
    constexpr int kRateWithoutTarget = 60;

    const int target = Application::TargetFrameRate();
    return Clock::duration(std::chrono::seconds(1)) / (target > 0 ? target : kRateWithoutTarget);
}

std::unique_ptr<Speakers> FindSpeakers() {
    try {
        // Destroyed as an exception leaves the try block, so standard error is back before the
        // warning is logged.
        const QuietTerminal quiet;
        return std::make_unique<Speakers>();
    } catch (const std::runtime_error& error) {
        Log::Warning("playing without sound: {}", error.what());
        return nullptr;
    }
}

}  // namespace

// The order of the members matters. `input` refers to the display, so it must come after it, and
// destruction runs backwards: the speakers and renderer go while the window and its context still
// exist, and the driver, which shuts SDL down, goes last.
struct Window::Parts {
    Parts(std::unique_ptr<VideoDriver> started, std::unique_ptr<Display> shown)
        : driver(std::move(started)), display(std::move(shown)) {}

    std::unique_ptr<VideoDriver> driver;
    std::unique_ptr<Display> display;
    FrameRenderer renderer;
    InputTranslator input{*display};
    std::unique_ptr<Speakers> speakers;
};

Window::Opening::Opening(const std::string& title, Vec2Int size) {
    try {
        _driver = std::make_unique<VideoDriver>();
    } catch (const std::runtime_error&) {
        // Told when the window is wanted, so that the engine's refusals (the saves') come first.
        std::promise<std::unique_ptr<Display>> none;
        // The failure waits in the future, and `get` in the Window constructor throws it again.
        none.set_exception(std::current_exception());
        _display = none.get_future();
        return;
    }
    // The lambda copies the title and size, as the thread may outlast the constructor's arguments.
    // If the Opening is dropped unused, the future's destructor waits for the thread, and only
    // then does the driver go, being declared before it.
    _display =
        std::async(std::launch::async, [=] { return std::make_unique<Display>(title, size); });
}

Window::Opening::~Opening() = default;

std::filesystem::path Window::UserDataFolder(const std::string& program) {
    const std::unique_ptr<char, decltype(&SDL_free)> folder(SDL_GetPrefPath("", program.c_str()),
                                                            &SDL_free);
    // SDL allocates the path and creates the folder; null means that it could not.
    if (!folder) {
        throw std::runtime_error(
            fmt::format("there is nowhere to keep the saves ({}); try --data-dir", SDL_GetError()));
    }
    return folder.get();
}

Window::Window(Engine& engine, Opening& opening) : _engine(engine) {
    // Blocks until the display is ready, and throws here whatever went wrong while opening it.
    std::unique_ptr<Display> display = opening._display.get();
    // Must precede Parts, so that the renderer is built with the context current on this thread.
    display->Show();
    _parts = std::make_unique<Parts>(std::move(opening._driver), std::move(display));

    RunAt(Moment::Draw, [] {
        if (FrameRenderer* renderer = FrameRenderer::Current()) {
            renderer->Draw();
        }
    });
}

Window::~Window() = default;

void Window::Run() {
    // The first picture does not wait for the search for speakers and controllers.
    RunFrame(0.0);
    ConnectDevices();

    // Taken after the devices are connected, so that the search for them does not count as time
    // passed in the game.
    Clock::time_point lastFrame = Clock::now();
    Clock::time_point due = lastFrame;
    for (HandleEvents(); !Application::IsQuitRequested(); HandleEvents()) {
        const Clock::time_point now = Clock::now();
        // Updated in the background too, so the first frame after a pause is not handed the whole
        // pause as its elapsed time.
        const std::chrono::duration<double> elapsed = now - std::exchange(lastFrame, now);
        if (!_inBackground) {
            RunFrame(elapsed.count());
        }
        // A late frame is not made up for by hurrying the next ones.
        due = std::max(due + FramePeriod(), Clock::now());
        // With a period of 16.7 ms, a frame that ends after 10 ms sleeps for 6.7. One that ends
        // after 30 ms does not sleep, and the next is due 16.7 ms from then.
        std::this_thread::sleep_until(due);
    }
}

void Window::RunFrame(double seconds) {
    // Set before the engine's frame, so that a resize is seen in the very frame that is drawn for
    // it.
    Screen::SetSize(_parts->display->PixelSize());
    _engine.RunFrame(seconds);
    if (_parts->speakers) {
        _parts->speakers->Update();
    }
    _parts->display->Present();
}

void Window::ConnectDevices() {
    _parts->speakers = FindSpeakers();
    const auto services = std::make_shared<DesktopServices>();
    Device::InstallHaptics(services);
    Device::InstallAddressOpener(services);
}

void Window::HandleEvents() {
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
        // For other events -1 matches no window change; their bytes must not be read as a window
        // event.
        const int change = event.type == SDL_WINDOWEVENT ? event.window.event : -1;
        if (event.type == SDL_QUIT) {  // Also what SIGTERM and SIGINT become.
            Application::Quit();
        } else if (event.type == SDL_APP_WILLENTERBACKGROUND ||
                   change == SDL_WINDOWEVENT_MINIMIZED) {
            SetInBackground(true);
        } else if (event.type == SDL_APP_DIDENTERFOREGROUND || change == SDL_WINDOWEVENT_RESTORED ||
                   change == SDL_WINDOWEVENT_MAXIMIZED || change == SDL_WINDOWEVENT_SHOWN) {
            SetInBackground(false);
        } else if (change == SDL_WINDOWEVENT_FOCUS_LOST) {
            // Keys let go while another window has the focus are not reported here, and would
            // otherwise stay held.
            InputQueue::ReleaseAll();
        } else {
            DesktopServices::Notice(event);
            _parts->input.Translate(event);
        }
    }
}

void Window::SetInBackground(bool inBackground) {
    _inBackground = inBackground;
    // Null before ConnectDevices has run, and afterwards when no speakers were found.
    if (_parts->speakers) {
        _parts->speakers->SetPaused(inBackground);
    }
    if (inBackground) {
        Preferences::Flush();
    }
}

}  // namespace engine
