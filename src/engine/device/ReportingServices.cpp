/*
 * Implements the device services by describing each call in a line of text, with no effect on a
 * device. Write does the formatting and passes the result to the log.
 */
#include "engine/device/ReportingServices.h"

#include "engine/core/Log.h"

namespace engine {

void ReportingServices::Prepare() {
    Report("haptics: prepare");
}

void ReportingServices::Pulse(HapticKind kind) {
    Report("haptics: {}", EnumName(kind));
}

void ReportingServices::CancelAll() {
    Report("haptics: cancel");
}

void ReportingServices::RegisterChannel(const NotificationChannel& channel) {
    Report("notifications: channel {} \"{}\", importance {}", channel.id, channel.name,
           static_cast<int>(channel.importance));
}

void ReportingServices::Schedule(const Notification& notification, std::string_view channelId) {
    const auto wait =
        std::chrono::round<std::chrono::seconds>(notification.fireTime - WallClock::Now());
    Report("notifications: \"{}\" \"{}\" on {} in {} s", notification.title, notification.text,
           channelId, wait.count());
}

void ReportingServices::LevelStarted(const LevelStartReport& report) {
    Report("publisher: level {} started", report.levelId);
}

void ReportingServices::LevelFinished(const LevelFinishReport& report) {
    Report("publisher: level {} finished: {}", report.levelId, EnumName(report.result));
}

void ReportingServices::Open(const std::string& address) {
    Report("open: {}", address);
}

void ReportingServices::Write(fmt::string_view format, fmt::format_args args) {
    // Spares the formatting at other log levels.
    if (Log::Level() == LogLevel::Info) {
        // The finished text goes in as an argument, because a title with braces in it, such as
        // "{sale}", would otherwise be parsed as a format.
        Log::Info("{}", fmt::vformat(format, args));
    }
}

}  // namespace engine
