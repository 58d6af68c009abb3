/*
 * Turns haptic requests into game controller rumble and hands addresses to the system to open.
 * Notice opens controllers as SDL announces them and closes them as they leave. The rumble code
 * keeps no list of its own, but asks SDL on each pulse which joysticks are open as controllers.
 */
#include "engine/window/internal/DesktopServices.h"

#include <SDL.h>

#include "engine/core/Log.h"

namespace engine {

namespace {

struct Rumble {
    float strength = 0.0f;  ///< 0..1.
    Uint32 milliseconds = 0;
};

Rumble RumbleOf(HapticKind kind) {
    switch (kind) {
        case HapticKind::LightImpact:
        case HapticKind::Peek:
            return {0.25f, 30};
        case HapticKind::MediumImpact:
        case HapticKind::Pop:
            return {0.55f, 50};
        case HapticKind::HeavyImpact:
            return {1.0f, 90};
    }
    // A kind that no case names gives zero strength for zero time, which stops a rumble instead of
    // starting one.
    return {};
}

void RumbleControllers(Rumble rumble) {
    // The game's last callbacks run after the window has closed.
    if (SDL_WasInit(SDL_INIT_GAMECONTROLLER) == 0) {
        return;
    }
    // Scales to SDL's 16-bit range: 0.55 becomes 36044, and 1.0 the full 65535.
    const auto level = static_cast<Uint16>(rumble.strength * SDL_MAX_UINT16);
    for (int index = 0; index < SDL_NumJoysticks(); ++index) {
        const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(index);
        // Null for a joystick that Notice has not opened, so it is passed over.
        if (SDL_GameController* controller = SDL_GameControllerFromInstanceID(id)) {
            SDL_GameControllerRumble(controller, level, level, rumble.milliseconds);
        }
    }
}

}  // namespace

DesktopServices::DesktopServices() {
    SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void DesktopServices::Notice(const SDL_Event& event) {
    if (event.type == SDL_CONTROLLERDEVICEADDED) {
        // Here `which` is a device index, but in the removal event it is an instance id, hence the
        // lookup there.
        SDL_GameControllerOpen(event.cdevice.which);
    } else if (event.type == SDL_CONTROLLERDEVICEREMOVED) {
        SDL_GameControllerClose(SDL_GameControllerFromInstanceID(event.cdevice.which));
    }
}

void DesktopServices::Pulse(HapticKind kind) {
    RumbleControllers(RumbleOf(kind));
}

void DesktopServices::CancelAll() {
    // A rumble of zero strength replaces the one still running.
    RumbleControllers({});
}

void DesktopServices::Open(const std::string& address) {
    if (SDL_OpenURL(address.c_str()) != 0) {
        Log::Warning("{} could not be opened: {}", address, SDL_GetError());
    }
}

}  // namespace engine
