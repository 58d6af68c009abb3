/*
 * Schedules notifications on one of two channels. OnStart fills in both channel records and
 * registers them with the device; the two shorthand senders then pass their record to SendNotify,
 * which hands on its id alone. All senders are static and need no instance, but the shorthands
 * depend on OnStart having run, because the ids are blank until then.
 */
#include "shell/services/PushNotifications.h"

#include "engine/device/Device.h"

namespace shell {

using engine::Device;

void PushNotifications::SendNotify(const engine::NotificationChannel& channel, std::string title,
                                   std::string text, engine::WallTime time) {
    Device::Notifications().Schedule({std::move(title), std::move(text), time}, channel.id);
}

void PushNotifications::SendDefaultNotify(std::string title, std::string text,
                                          engine::WallTime time) {
    SendNotify(*notifyDefaultChannel, std::move(title), std::move(text), time);
}

void PushNotifications::SendImportantNotify(std::string title, std::string text,
                                            engine::WallTime time) {
    SendNotify(*notifyImportantChannel, std::move(title), std::move(text), time);
}

void PushNotifications::OnStart() {
    *notifyDefaultChannel = {
        .id = "game_default_channel_id",
        .name = "Default Channel",
        .description = "Generic notifications",
        .importance = engine::NotificationImportance::Default,
    };
    // Registered from the shared record, so the id known to the device is the one that later sends
    // use.
    Device::Notifications().RegisterChannel(*notifyDefaultChannel);

    *notifyImportantChannel = {
        .id = "game_important_channel_id",
        .name = "Important Channel",
        .description = "Important messages",
        .importance = engine::NotificationImportance::High,
    };
    Device::Notifications().RegisterChannel(*notifyImportantChannel);
}

}  // namespace shell
