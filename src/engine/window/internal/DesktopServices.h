#pragma once

#include <SDL_events.h>

#include "engine/device/ReportingServices.h"

namespace engine {

/// What a desktop can do of a phone's services: game controllers rumble, and the browser opens
/// addresses.
class DesktopServices final : public ReportingServices {
public:
    DesktopServices();

    /// Opens and closes controllers as they are plugged in and out.
    static void Notice(const SDL_Event& event);

    void Pulse(HapticKind kind) override;
    void CancelAll() override;
    void Open(const std::string& address) override;
};

}  // namespace engine
