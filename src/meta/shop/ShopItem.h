#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "meta/shop/ISelected.h"
#include "meta/unlocks/UnlockableItem.h"
#include "meta/upgrades/UpgradeHolder.h"

namespace meta {

/// The unit of sale, which may stay locked until its conditions hold. It sells the steps of
/// Upgrades when IsUpgradable, else Products one after another when IsMultiply, else Product.
///
/// Its saved keys hold its name, so renaming the asset loses the player's progress on it.
class ShopItem : public engine::Asset, public IProduct, public IUnlockable, public IUpgradeHolder {
public:
    static void Describe(engine::Type<ShopItem>& type);

    std::string PrefsKey() const { return "shop." + Name() + ".Upgrades"; }
    std::string MultiplyPrefsKey() const { return "shop." + Name() + ".m"; }
    std::string SavingKey() const { return "Unlocks." + Name(); }

    // Those of Product, whatever the item sells.
    std::shared_ptr<IReward> Reward() const override { return Product.Reward(); }
    std::shared_ptr<IPrice> Price() const override { return Product.Price(); }

    /// False also while it is locked, and once it is sold out or its chain is complete.
    bool CanBuy() const override;
    bool TryBuy() override;
    /// What the next purchase costs; for an item with nothing left, what the last one did.
    std::shared_ptr<IPrice> NextPrice() const;

    const UnlockConditionList& UnlockConditions() const override { return _unlockConditions; }
    /// That of the slowest condition. Throws when there is none.
    float GetProgress() const;

    bool IsUnlockFromStart() const override { return _isUnlockFromStart; }
    void SetIsUnlockFromStart(bool unlocked) override;
    bool TryUnlock() override { return Unlockable().TryUnlock(); }
    void ForceUnlock() override { Unlockable().ForceUnlock(); }
    bool IsUnlocked() const override { return !IsUnlockable || Unlockable().IsUnlocked(); }

    bool IsEarnedFromStart() const override { return _isEarnedFromStart; }
    void SetIsEarnedFromStart(bool earned) override;
    void ForceEarnReward() override { Unlockable().ForceEarnReward(); }
    bool TryEarnReward() override { return Unlockable().TryEarnReward(); }
    bool IsEarnedReward() const override { return IsUnlockable && Unlockable().IsEarnedReward(); }

    const UpgradeList& GetUpgrades() const override;
    bool IsLoopedUpgrades() const override { return _isLoopedUpgrades; }
    void SetIsLoopedUpgrades(bool looped) override { _isLoopedUpgrades = looped; }
    int CurrentUpgradeIndex() const override;
    void SetCurrentUpgradeIndex(int index) override;
    UpgradedEvent& Upgraded() override { return _upgraded; }

    /// The step that is reached.
    const UpgradableProduct& GetProduct() const { return Upgrades.at(CurrentUpgradeIndex()); }
    /// The step after it, or the last.
    const UpgradableProduct& GetNextProduct() const { return Upgrades.at(NextStep()); }

    /// Which of Products is sold next; their count when all are sold.
    int MultiplyProductIndex() const;
    void SetMultiplyProductIndex(int index);

    bool IsMultiply = false;
    bool IsInfinityBuy = false;  ///< After the last of Products, the first is sold again.
    std::vector<meta::Product> Products;
    bool Test = false;  ///< Wins show and pay out this item, but never unlock it.
    meta::Product Product;
    std::shared_ptr<ISelected> Selected;
    bool IsUnlockable = false;
    bool IsUpgradable = false;
    /// Step 0 is where the player starts; purchases begin with step 1.
    std::vector<UpgradableProduct> Upgrades;

private:
    /// The product that the next purchase is of, as constant as `item` is.
    template <class Item,
              class Result = std::conditional_t<std::is_const_v<Item>, const IProduct, IProduct>>
    static Result& OnSale(Item& item);

    UnlockableItem& Unlockable() const;
    bool IsSoldOut() const;
    int NextStep() const;
    int FitMultiplyIndex(int index) const;

    UnlockConditionList _unlockConditions;
    bool _isUnlockFromStart = false;
    bool _isEarnedFromStart = false;
    bool _isLoopedUpgrades = false;
    UpgradedEvent _upgraded;
    mutable std::optional<UnlockableItem> _unlockableItem;
    mutable UpgradeList _upgrades;
};

}  // namespace meta
