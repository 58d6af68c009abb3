#pragma once

#include <memory>

#include "engine/device/Services.h"

namespace engine {

/// The device's services. Until another is installed, each only writes its calls to the log.
class Device {
public:
    static IHaptics& Haptics();
    static INotifications& Notifications();
    static IPublisher& Publisher();

    /// Shows a web page outside the game. Any address but http and https is refused with a warning.
    static void OpenAddress(const std::string& address);

    // Each lasts until the engine shuts down.
    static void InstallHaptics(std::shared_ptr<IHaptics> haptics);
    static void InstallNotifications(std::shared_ptr<INotifications> notifications);
    static void InstallPublisher(std::shared_ptr<IPublisher> publisher);
    static void InstallAddressOpener(std::shared_ptr<IAddressOpener> opener);
};

}  // namespace engine
