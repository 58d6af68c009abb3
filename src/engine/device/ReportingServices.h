#pragma once

#include <fmt/core.h>

#include "engine/device/Services.h"

namespace engine {

/// The services of a device that has none of its own: each call becomes a line of the log.
class ReportingServices : public IHaptics,
                          public INotifications,
                          public IPublisher,
                          public IAddressOpener {
public:
    void Prepare() override;
    void Pulse(HapticKind kind) override;
    void CancelAll() override;

    void RegisterChannel(const NotificationChannel& channel) override;
    void Schedule(const Notification& notification, std::string_view channelId) override;

    bool IsLive() const override { return true; }
    void LevelStarted(const LevelStartReport& report) override;
    void LevelFinished(const LevelFinishReport& report) override;

    void Open(const std::string& address) override;

protected:
    virtual void Write(fmt::string_view format, fmt::format_args args);

private:
    template <class... Args>
    void Report(fmt::format_string<Args...> format, Args&&... args) {
        Write(format, fmt::make_format_args(args...));
    }
};

}  // namespace engine
