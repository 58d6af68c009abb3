/*
 * Looks up the current level of a chain and fits requested indices into its range.
 */
#include "meta/upgrades/UpgradeHolder.h"

#include <algorithm>
#include <stdexcept>

namespace meta {

std::shared_ptr<Upgrade> IUpgradeHolder::CurrentUpgrade() const {
    return GetUpgrades().at(CurrentUpgradeIndex());
}

int IUpgradeHolder::FitIndex(int index) const {
    const int last = static_cast<int>(GetUpgrades().size()) - 1;
    // A looped chain of one level would make last 0, and the modulo below would divide by it.
    if (last < (IsLoopedUpgrades() ? 1 : 0)) {
        throw std::logic_error("the upgrade chain has too few steps");
    }
    // With four levels last is 3. Looped, 3 gives 0, 4 gives 1 and -1 gives 2; otherwise 7 gives 3
    // and -1 gives 0.
    return IsLoopedUpgrades() ? (index % last + last) % last : std::clamp(index, 0, last);
}

}  // namespace meta
