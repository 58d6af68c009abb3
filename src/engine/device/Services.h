#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Enum.h"
#include "engine/time/WallClock.h"

// What a phone offers the game besides its screen. Device hands these out.

namespace engine {

/// Peek is a faint short pulse, Pop a firm one.
enum class HapticKind { LightImpact, MediumImpact, HeavyImpact, Peek, Pop };
ENGINE_ENUM_NAMES(HapticKind, LightImpact, MediumImpact, HeavyImpact, Peek, Pop)

class IHaptics {
public:
    virtual ~IHaptics() = default;

    /// Readies the vibrator, so that the first pulse is not late.
    virtual void Prepare() = 0;
    virtual void Pulse(HapticKind kind) = 0;
    virtual void CancelAll() = 0;
};

enum class NotificationImportance { None = 0, Low = 2, Default = 3, High = 4 };
enum class LockScreenVisibility { Secret = -1, Private = 0, Public = 1 };

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    NotificationImportance importance = NotificationImportance::Default;
    bool canBypassDoNotDisturb = false;
    bool canShowBadge = false;
    bool lights = false;
    bool vibration = false;
    std::vector<int> vibrationPattern;  ///< Milliseconds, off and on in turn.
    LockScreenVisibility lockScreenVisibility = LockScreenVisibility::Private;
};

struct Notification {
    std::string title;
    std::string text;
    WallTime fireTime;
};

class INotifications {
public:
    virtual ~INotifications() = default;

    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    virtual void Schedule(const Notification& notification, std::string_view channelId) = 0;
};

enum class LevelResult { Win, Lose, ManualRestart };
ENGINE_ENUM_NAMES(LevelResult, Win, Lose, ManualRestart)

struct LevelStartReport {
    std::string levelId;
    bool measureFrameRate = false;
    std::string skin;
    std::string gameType;
};

struct LevelFinishReport {
    std::string levelId;
    LevelResult result = LevelResult::Win;
    std::string reason;
    std::string enemy;
    std::string gameType;
};

/// The publisher's analytics.
class IPublisher {
public:
    virtual ~IPublisher() = default;

    /// Reports are for a live service only.
    virtual bool IsLive() const = 0;
    virtual void LevelStarted(const LevelStartReport& report) = 0;
    virtual void LevelFinished(const LevelFinishReport& report) = 0;
};

class IAddressOpener {
public:
    virtual ~IAddressOpener() = default;

    virtual void Open(const std::string& address) = 0;
};

}  // namespace engine
