#pragma once

#include <string_view>

#include "engine/core/Ref.h"

namespace meta {

class ShopItem;
class ShopConfig;

/// Counts wins towards the first locked item of ShopConfig, and hands out its skins.
class UnlockHandler {
public:
    static constexpr std::string_view PrefsKey = "WinsAfterUnlock";

    static engine::Ref<ShopConfig> Config();

    /// Counts one win. True when it has asked for the unlock popup, whose closing then moves on to
    /// the next level; with false that is left to the caller.
    static bool TryShowUnlockProgress();

    /// Unset when nothing is locked.
    static engine::Ref<ShopItem> GetNextLocked();

    /// Wins since the last unlock.
    static int WinCount();
    /// How many unlocks have brought skins.
    static int UnlockedCount();

    // Two saved flags that are never cleared.
    static bool FirstUnlockReceived();
    static void SetFirstUnlockReceived();
    static bool ShopTooltipShoved();
    static void SetShopTooltipShoved();
};

}  // namespace meta
