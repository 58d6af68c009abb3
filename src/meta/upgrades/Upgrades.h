#pragma once

#include <stdexcept>

#include "engine/scene/Component.h"
#include "meta/upgrades/UpgradeHolder.h"

namespace meta {

/// A chain whose index is not saved.
class UnsavedUpgrades : public IUpgradeHolder {
public:
    const UpgradeList& GetUpgrades() const override { return _upgrades; }

    bool IsLoopedUpgrades() const override { return _isLoopedUpgrades; }
    void SetIsLoopedUpgrades(bool looped) override { _isLoopedUpgrades = looped; }

    int CurrentUpgradeIndex() const override { return _currentUpgradeIndex; }
    void SetCurrentUpgradeIndex(int index) override;

    UpgradedEvent& Upgraded() override { return _upgraded; }

protected:
    UpgradeList _upgrades;
    int _currentUpgradeIndex = 0;
    bool _isLoopedUpgrades = false;

private:
    UpgradedEvent _upgraded;
};

/// A chain in the scene. It starts at level 0 each time the scene is opened.
class MonoUpgrades : public engine::Component, public UnsavedUpgrades {
public:
    static void Describe(engine::Type<MonoUpgrades>& type);
};

/// A chain made by code, with levels of class T. It needs no view, and offers none.
template <std::derived_from<Upgrade> T>
class Upgrades final : public UnsavedUpgrades {
public:
    Upgrades(std::vector<std::shared_ptr<T>> array, int startIndex, bool isLooped)
        : Array(std::move(array)) {
        _upgrades.assign(Array.begin(), Array.end());
        _currentUpgradeIndex = startIndex;
        _isLoopedUpgrades = isLooped;
    }

    void SetCurrentUpgradeIndex(int index) override {
        UnsavedUpgrades::SetCurrentUpgradeIndex(index);
        TypedUpgraded.Invoke(CurrentUpgrade());
    }

    std::shared_ptr<T> CurrentUpgrade() const { return Array.at(_currentUpgradeIndex); }

    const std::vector<std::shared_ptr<T>> Array;
    engine::Event<const std::shared_ptr<T>&> TypedUpgraded;

private:
    engine::Ref<IUpgradeHolder> Viewed() override {
        throw std::logic_error("GetContainer is not implemented for Upgrades<T>");
    }
};

}  // namespace meta
