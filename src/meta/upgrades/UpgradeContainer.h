/*
 * Gives typed access to a chain of upgrades that another holder owns. On creation it casts the
 * levels to T and subscribes to the holder's event, which it then passes on as TypedUpgraded.
 * Index changes go straight to the holder, so every view of one holder shares the same current
 * level.
 */
#pragma once

#include <typeinfo>

#include "meta/upgrades/UpgradeHolder.h"

namespace meta {

/// A view of a holder whose levels are all of class T. The index and the event are the holder's.
template <std::derived_from<Upgrade> T>
class UpgradeContainer final : public IUpgradeHolder {
public:
    /// Throws std::bad_cast when a level is no T.
    explicit UpgradeContainer(engine::Ref<IUpgradeHolder> holder) : _holder(holder) {
        for (const std::shared_ptr<Upgrade>& upgrade : holder->GetUpgrades()) {
            Upgrades.push_back(std::dynamic_pointer_cast<T>(upgrade));
            // A null level is kept as null, so that positions in Upgrades match those of the
            // holder; only a level of another class throws.
            if (upgrade && !Upgrades.back()) {
                throw std::bad_cast();
            }
        }
        // Subscribing comes last: if the loop throws, the destructor does not run, and no handler
        // may be left behind.
        holder->Upgraded().Add({this, &UpgradeContainer::OnUpgraded});
    }

    // The subscription is tied to this object's address, so a copy would receive no events.
    // Declaring these also rules out moving.
    UpgradeContainer(const UpgradeContainer&) = delete;
    UpgradeContainer& operator=(const UpgradeContainer&) = delete;

    ~UpgradeContainer() override {
        // The holder may be gone before its view, and then there is nothing to unsubscribe from.
        if (IUpgradeHolder* holder = _holder.Get()) {
            holder->Upgraded().Remove({this, &UpgradeContainer::OnUpgraded});
        }
    }

    const UpgradeList& GetUpgrades() const override { return _holder->GetUpgrades(); }

    /// The view's own flag, which the holder knows nothing of.
    bool IsLoopedUpgrades() const override { return _isLoopedUpgrades; }
    void SetIsLoopedUpgrades(bool looped) override { _isLoopedUpgrades = looped; }

    int CurrentUpgradeIndex() const override { return _holder->CurrentUpgradeIndex(); }
    void SetCurrentUpgradeIndex(int index) override { _holder->SetCurrentUpgradeIndex(index); }
    std::shared_ptr<T> CurrentUpgrade() const {
        return std::dynamic_pointer_cast<T>(_holder->CurrentUpgrade());
    }

    UpgradedEvent& Upgraded() override { return _holder->Upgraded(); }

    std::vector<std::shared_ptr<T>> Upgrades;
    engine::Event<const std::shared_ptr<T>&> TypedUpgraded;

private:
    // A view made from this view follows the original holder directly, and so does not depend on
    // this one staying alive.
    engine::Ref<IUpgradeHolder> Viewed() override { return _holder; }

    void OnUpgraded(const std::shared_ptr<Upgrade>& upgrade) {
        TypedUpgraded.Invoke(std::dynamic_pointer_cast<T>(upgrade));
    }

    engine::Ref<IUpgradeHolder> _holder;
    bool _isLoopedUpgrades = false;
};

// Defined here because it needs the complete UpgradeContainer, so callers have to include this
// header.
template <std::derived_from<Upgrade> T>
std::unique_ptr<UpgradeContainer<T>> IUpgradeHolder::GetContainer() {
    return std::make_unique<UpgradeContainer<T>>(Viewed());
}

}  // namespace meta
