/*
 * Keeps two totals as SavedCounter texts; an unset one reads as 0, and a setter replaces the
 * total, so callers add to what they read.
 */
#include "shell/saving/PlayerStats.h"

#include "shell/saving/SavedCounter.h"

namespace shell {

namespace {

constexpr SavedCounter kPlays{"PlaysCount"};
constexpr SavedCounter kWins{"WinsCount"};

}  // namespace

double PlayerStats::PlaysCount() {
    return kPlays.Load();
}

void PlayerStats::SetPlaysCount(double count) {
    kPlays.Save(count);
}

double PlayerStats::WinsCount() {
    return kWins.Load();
}

void PlayerStats::SetWinsCount(double count) {
    kWins.Save(count);
}

}  // namespace shell
