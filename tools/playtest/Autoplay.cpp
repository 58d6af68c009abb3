#include "playtest/Autoplay.h"

#include <array>

#include "playtest/Arguments.h"
#include "playtest/Inspection.h"

namespace playtest {

namespace {

constexpr std::string_view kLevelBuilt = "OpenStartGame";
constexpr std::string_view kLevelStarted = "StartGame";
constexpr std::string_view kLevelEnded = "EndGame";
constexpr std::string_view kLevelWon = "OnWin";
constexpr std::string_view kLevelLost = "OnFail";

constexpr double kTapInterval = 0.4;
/// Long enough for a popup to come in, and for one that it opens to cover it.
constexpr double kPopupPause = 0.5;
constexpr double kGlance = 0.1;
constexpr double kSecondsPerLevel = 300.0;
/// The taps of each try at a level. They differ, since two gloves may cancel each other.
constexpr std::array<std::string_view, 5> kTries{"RL", "R", "L", "RRRLLL", "RRL"};

constexpr std::string_view kLeaveUpgrades = "UpgradePopup/Continue";
constexpr std::array kUpgrades{"UpgradePopup/Fire", "UpgradePopup/Ice", "UpgradePopup/Gravity"};

/// The button that leads on from each popup.
constexpr std::string_view kWaysOn[] = {
    "LicensePopup/Accept",      "StickyFactorPopup/Collect", "StickyFactorPopup/Close",
    "SettingsPopup/Close",      "QuestsPopup/Close",         "SkinsPopup/Close",
    "PausePopup/Resume",        "WinPopup/Continue",         kLeaveUpgrades,
    "UnlockSkinPopup/Continue", "LosePopup/Retry",           "StartGamePopup/Play",
};

/// A restart in mid-level builds the next without ending the last.
bool IsBeingPlayed(const EventTally& events) {
    return events.CameAfter(kLevelStarted, kLevelEnded) &&
           events.CameAfter(kLevelStarted, kLevelBuilt);
}

/// One tap and the pause after it, which the level's end cuts short.
void Cast(Game& game, char side) {
    const int ends = game.Events().Count(kLevelEnded);
    const double nextTap = game.Now() + kTapInterval;
    game.Tap(ScreenPoint{{side == 'L' ? 0.25f : 0.75f, 0.3f}}.Pixels());
    game.RunUntil([&] { return game.Events().Count(kLevelEnded) != ends; }, nextTap - game.Now());
}

void TapIfReachable(Game& game, std::string_view button) {
    if (const std::optional<engine::Vec2> point = TouchPoint(button)) {
        game.Tap(*point);
    }
}

/// Each win starts with another element, so that the coins are spread over all three.
void BuyUpgrades(Game& game) {
    const auto first = static_cast<std::size_t>(game.Events().Count(kLevelWon));
    for (std::size_t turn = 0; turn < kUpgrades.size(); ++turn) {
        TapIfReachable(game, kUpgrades[(first + turn) % kUpgrades.size()]);
    }
}

/// False when no popup waits for an answer.
bool AnswerPopup(Game& game) {
    for (const std::string_view button : kWaysOn) {
        if (TouchPoint(button)) {
            game.Run(kPopupPause);
            if (button == kLeaveUpgrades) {
                BuyUpgrades(game);
            }
            TapIfReachable(game, button);
            return true;
        }
    }
    return false;
}

void PlayOneLevel(Game& game) {
    const EventTally& events = game.Events();
    const int wins = events.Count(kLevelWon);
    const int losses = events.Count(kLevelLost);
    const double deadline = game.Now() + kSecondsPerLevel;
    std::size_t casts = 0;
    while (events.Count(kLevelWon) == wins || !events.CameAfter(kLevelBuilt, kLevelWon)) {
        const auto lost = static_cast<std::size_t>(events.Count(kLevelLost) - losses);
        if (lost >= kTries.size()) {
            throw std::runtime_error(fmt::format("it was lost {} times", lost));
        }
        if (game.Now() > deadline) {
            throw std::runtime_error(fmt::format("it took over {} s", kSecondsPerLevel));
        }
        if (AnswerPopup(game)) {
            continue;
        }
        if (IsBeingPlayed(events)) {
            Cast(game, kTries[lost][casts++ % kTries[lost].size()]);
        } else {
            game.Run(kGlance);
        }
    }
}

}  // namespace

bool Fight(Game& game, double seconds, std::string_view sides) {
    const int ends = game.Events().Count(kLevelEnded);
    const double deadline = game.Now() + seconds;
    for (std::size_t casts = 0; game.Events().Count(kLevelEnded) == ends; ++casts) {
        if (game.Now() >= deadline) {
            return false;
        }
        Cast(game, sides[casts % sides.size()]);
    }
    return true;
}

bool Proceed(Game& game, double seconds) {
    const double deadline = game.Now() + seconds;
    while (!IsBeingPlayed(game.Events())) {
        if (game.Now() >= deadline) {
            return false;
        }
        if (!AnswerPopup(game)) {
            game.Run(kGlance);
        }
    }
    return true;
}

void Play(Game& game, int levels) {
    for (int level = 1; level <= levels; ++level) {
        try {
            PlayOneLevel(game);
        } catch (const std::runtime_error& error) {
            throw std::runtime_error(
                fmt::format("level {} of {}: {}", level, levels, error.what()));
        }
    }
}

}  // namespace playtest
