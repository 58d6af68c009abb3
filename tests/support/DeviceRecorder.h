#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/device/Device.h"
#include "engine/device/ReportingServices.h"

namespace test {

/// Keeps every call to the device's services as a line, such as "haptics: LightImpact".
class DeviceRecorder : public engine::ReportingServices {
public:
    /// Takes the place of the running engine's services.
    static std::shared_ptr<DeviceRecorder> Install() {
        const auto recorder = std::make_shared<DeviceRecorder>();
        engine::Device::InstallHaptics(recorder);
        engine::Device::InstallNotifications(recorder);
        engine::Device::InstallPublisher(recorder);
        engine::Device::InstallAddressOpener(recorder);
        return recorder;
    }

    /// Gives the calls since they were last taken.
    std::vector<std::string> Take() { return std::exchange(_calls, {}); }

    bool IsLive() const override { return publisherIsLive; }

    bool publisherIsLive = true;

private:
    void Write(fmt::string_view format, fmt::format_args args) override {
        _calls.push_back(fmt::vformat(format, args));
    }

    std::vector<std::string> _calls;
};

}  // namespace test
