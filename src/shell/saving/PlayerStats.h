#pragma once

namespace shell {

/// Saved counts over the player's whole history. They are whole numbers, stored as text.
class PlayerStats {
public:
    /// Levels begun, retries included.
    static double PlaysCount();
    static void SetPlaysCount(double count);

    static double WinsCount();
    static void SetWinsCount(double count);
};

}  // namespace shell
