/*
 * Keeps the device services in use and hands calls on to them. All start out as one shared
 * ReportingServices object, and each install replaces a single service and leaves the rest as they
 * are.
 */
#include "engine/device/Device.h"

#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "engine/device/ReportingServices.h"

namespace engine {

namespace {

struct Installed {
    // Must stay the first member: the others copy it in their initializers, which run in
    // declaration order.
    std::shared_ptr<ReportingServices> logging = std::make_shared<ReportingServices>();
    std::shared_ptr<IHaptics> haptics = logging;
    std::shared_ptr<INotifications> notifications = logging;
    std::shared_ptr<IPublisher> publisher = logging;
    std::shared_ptr<IAddressOpener> opener = logging;
};

Global<Installed> installed;

}  // namespace

IHaptics& Device::Haptics() {
    // Fetch this anew for each use, since a later install may destroy the service behind a kept
    // reference.
    return *installed->haptics;
}

INotifications& Device::Notifications() {
    return *installed->notifications;
}

IPublisher& Device::Publisher() {
    return *installed->publisher;
}

void Device::OpenAddress(const std::string& address) {
    // The desktop hands any other scheme, or a bare path, to whatever program claims it.
    if (address.starts_with("https://") || address.starts_with("http://")) {
        installed->opener->Open(address);
    } else {
        Log::Warning("\"{}\" is not a web address, so it was not opened", address);
    }
}

void Device::InstallHaptics(std::shared_ptr<IHaptics> haptics) {
    // Must not be null, as Haptics dereferences it unchecked.
    installed->haptics = std::move(haptics);
}

void Device::InstallNotifications(std::shared_ptr<INotifications> notifications) {
    installed->notifications = std::move(notifications);
}

void Device::InstallPublisher(std::shared_ptr<IPublisher> publisher) {
    installed->publisher = std::move(publisher);
}

void Device::InstallAddressOpener(std::shared_ptr<IAddressOpener> opener) {
    installed->opener = std::move(opener);
}

}  // namespace engine
