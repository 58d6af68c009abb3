#pragma once

#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "meta/upgrades/Upgrade.h"

namespace meta {

using UpgradeList = std::vector<std::shared_ptr<Upgrade>>;
using UpgradedEvent = engine::Event<const std::shared_ptr<Upgrade>&>;

template <std::derived_from<Upgrade> T>
class UpgradeContainer;

/// A chain of levels, and the one that is reached.
class IUpgradeHolder {
public:
    virtual ~IUpgradeHolder() = default;

    virtual const UpgradeList& GetUpgrades() const = 0;

    /// A looped chain never rests on its last level: reaching that leads back to level 0. It needs
    /// two levels at least.
    virtual bool IsLoopedUpgrades() const = 0;
    virtual void SetIsLoopedUpgrades(bool looped) = 0;

    virtual int CurrentUpgradeIndex() const = 0;
    /// Wraps or clamps the index into the chain, then raises Upgraded.
    virtual void SetCurrentUpgradeIndex(int index) = 0;
    std::shared_ptr<Upgrade> CurrentUpgrade() const;

    virtual UpgradedEvent& Upgraded() = 0;

    /// A view with the levels as T; defined in UpgradeContainer.h. Throws std::bad_cast when one of
    /// them is no T.
    template <std::derived_from<Upgrade> T>
    std::unique_ptr<UpgradeContainer<T>> GetContainer();

protected:
    /// The index that setting `index` leads to. Throws when the chain is too short to have one.
    int FitIndex(int index) const;

    /// What a view is to follow. Throws for a holder whose life a view cannot watch.
    virtual engine::Ref<IUpgradeHolder> Viewed() { return this; }
};

}  // namespace meta
