#pragma once

#include <string>

#include "engine/device/Services.h"
#include "engine/scene/Component.h"
#include "shell/NewestInstance.h"

namespace shell {

/// Registers the game's two notification channels in its first frame.
class PushNotifications : public engine::Component, public NewestInstance<PushNotifications> {
public:
    /// `time` is local.
    static void SendNotify(const engine::NotificationChannel& channel, std::string title,
                           std::string text, engine::WallTime time);
    static void SendDefaultNotify(std::string title, std::string text, engine::WallTime time);
    static void SendImportantNotify(std::string title, std::string text, engine::WallTime time);

    // Blank until the channels are registered.
    static inline engine::Global<engine::NotificationChannel> notifyDefaultChannel;
    static inline engine::Global<engine::NotificationChannel> notifyImportantChannel;

private:
    void OnCreate() override { BecomeInstance(); }
    void OnStart() override;
};

}  // namespace shell
