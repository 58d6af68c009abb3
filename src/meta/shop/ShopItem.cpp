/*
 * Sells one shop item as an upgrade chain, a series of products or a single product, and keeps the
 * player's place in it in the save. OnSale picks the product that the next purchase is of; CanBuy,
 * TryBuy and NextPrice go through it, so the price shown is that of the product bought. A
 * successful TryBuy moves the saved index, which then decides the next product and whether the
 * item is sold out. Unlocking and the earned reward run apart from this, through an UnlockableItem
 * built on first use.
 */
#include "meta/shop/ShopItem.h"

#include <algorithm>
#include <ranges>
#include <stdexcept>

#include "shell/saving/SaveSystem.h"

namespace meta {

using shell::SaveSystem;

void ShopItem::Describe(engine::Type<ShopItem>& type) {
    type.Namespace("Main.Meta.Shop.Items");
    type.Field("IsMultiply", &ShopItem::IsMultiply);
    type.Field("IsInfinityBuy", &ShopItem::IsInfinityBuy);
    type.Field("Products", &ShopItem::Products);
    type.Field("Test", &ShopItem::Test);
    type.Field("Product", &ShopItem::Product);
    type.Field("Selected", &ShopItem::Selected);
    type.Field("IsUnlockable", &ShopItem::IsUnlockable);
    type.Field("UnlockConditions", &ShopItem::_unlockConditions);
    type.Field("_isUnlockFromStart", &ShopItem::_isUnlockFromStart);
    type.Field("_isEarnedFromStart", &ShopItem::_isEarnedFromStart);
    type.Field("IsUpgradable", &ShopItem::IsUpgradable);
    type.Field("IsLoopedUpgrades", &ShopItem::_isLoopedUpgrades);
    type.Field("Upgrades", &ShopItem::Upgrades);
    type.Operation("TryBuy", &ShopItem::TryBuy);
    type.Operation("TryUnlock", &ShopItem::TryUnlock);
    type.Operation("ForceUnlock", &ShopItem::ForceUnlock);
    type.Operation("TryEarnReward", &ShopItem::TryEarnReward);
    type.Operation("ForceEarnReward", &ShopItem::ForceEarnReward);
    type.Operation("SetCurrentUpgradeIndex", &ShopItem::SetCurrentUpgradeIndex);
    type.Operation("SetMultiplyProductIndex", &ShopItem::SetMultiplyProductIndex);
    type.Operation("SetIsLoopedUpgrades", &ShopItem::SetIsLoopedUpgrades);
    type.Operation("SetIsUnlockFromStart", &ShopItem::SetIsUnlockFromStart);
    type.Operation("SetIsEarnedFromStart", &ShopItem::SetIsEarnedFromStart);
}

// The upgrade chain wins when IsUpgradable and IsMultiply are both set. With 3 products all sold
// the index is 3, which is pulled back to 2, so NextPrice still finds a product. An empty list
// gives index -1, on which at() throws.
template <class Item, class Result>
Result& ShopItem::OnSale(Item& item) {
    if (item.IsUpgradable) {
        return item.Upgrades.at(item.NextStep());
    }
    if (item.IsMultiply) {
        const int last = static_cast<int>(item.Products.size()) - 1;
        return item.Products.at(std::min(item.MultiplyProductIndex(), last));
    }
    return item.Product;
}

bool ShopItem::CanBuy() const {
    return IsUnlocked() && !IsSoldOut() && OnSale(*this).CanBuy();
}

bool ShopItem::TryBuy() {
    if (!IsUnlocked() || IsSoldOut() || !OnSale(*this).TryBuy()) {
        return false;
    }
    // The index moves only after the purchase went through, because OnSale reads it to find what
    // is being bought.
    if (IsUpgradable) {
        SetCurrentUpgradeIndex(CurrentUpgradeIndex() + 1);
    } else if (IsMultiply) {
        SetMultiplyProductIndex(MultiplyProductIndex() + 1);
    }
    return true;
}

std::shared_ptr<IPrice> ShopItem::NextPrice() const {
    return OnSale(*this).Price();
}

float ShopItem::GetProgress() const {
    // The minimum of an empty range is undefined, so this case must be caught first. Goals at 0.9
    // and 0.2 give 0.2.
    if (_unlockConditions.empty()) {
        throw std::logic_error("the shop item " + Name() + " has no unlock conditions");
    }
    const auto progress = [](const auto& goal) { return engine::Required(goal).Progress(); };
    return std::ranges::min(_unlockConditions | std::views::transform(progress));
}

void ShopItem::SetIsUnlockFromStart(bool unlocked) {
    // The field is set first, so that an UnlockableItem built by the next line already starts from
    // the new value; one built earlier learns of it through its setter.
    _isUnlockFromStart = unlocked;
    Unlockable().SetIsUnlockFromStart(unlocked);
}

void ShopItem::SetIsEarnedFromStart(bool earned) {
    _isEarnedFromStart = earned;
    Unlockable().SetIsEarnedFromStart(earned);
}

const UpgradeList& ShopItem::GetUpgrades() const {
    // Filled on the first call that finds any steps; later changes to Upgrades do not reach the
    // cached list.
    if (_upgrades.empty()) {
        for (const UpgradableProduct& step : Upgrades) {
            _upgrades.push_back(step.TypedReward());
        }
    }
    return _upgrades;
}

int ShopItem::CurrentUpgradeIndex() const {
    // The chain may have been longer when the index was saved.
    return Upgrades.empty() ? 0 : FitIndex(SaveSystem::Load(PrefsKey(), 0));
}

void ShopItem::SetCurrentUpgradeIndex(int index) {
    SaveSystem::Save(PrefsKey(), FitIndex(index));
    // Raised after the save, so a listener that asks for the current index gets the new one.
    _upgraded.Invoke(CurrentUpgrade());
}

int ShopItem::MultiplyProductIndex() const {
    // Fitted again on reading, since Products may have shrunk: a saved 5 with 3 products reads as
    // 3, which is sold out, or as 2 when IsInfinityBuy is set.
    return FitMultiplyIndex(SaveSystem::Load(MultiplyPrefsKey(), 0));
}

void ShopItem::SetMultiplyProductIndex(int index) {
    SaveSystem::Save(MultiplyPrefsKey(), FitMultiplyIndex(index));
}

UnlockableItem& ShopItem::Unlockable() const {
    if (!_unlockableItem) {
        // Reward() is looked up when the action runs, and is that of Product even if the item
        // sells upgrades.
        const engine::Action give{this, [this] { engine::Required(Reward()).TakeReward(); }};
        _unlockableItem.emplace(SavingKey(), _unlockConditions, _isUnlockFromStart,
                                _isEarnedFromStart, give);
    }
    return *_unlockableItem;
}

bool ShopItem::IsSoldOut() const {
    if (IsUpgradable) {
        // A chain of 4 steps is complete at index 3, as step 0 was never for sale.
        return CurrentUpgradeIndex() + 1 == std::ssize(Upgrades);
    }
    return IsMultiply && !IsInfinityBuy && MultiplyProductIndex() >= std::ssize(Products);
}

int ShopItem::NextStep() const {
    return std::min(CurrentUpgradeIndex() + 1, static_cast<int>(Upgrades.size()) - 1);
}

// Endless items wrap both ways: of 3 products, 3 becomes 0 and -1 becomes 2. Otherwise the count
// itself stays allowed, as the mark of sold out. The test for count > 0 keeps the remainder from
// dividing by zero.
int ShopItem::FitMultiplyIndex(int index) const {
    const int count = static_cast<int>(Products.size());
    return IsInfinityBuy && count > 0 ? (index % count + count) % count
                                      : std::clamp(index, 0, count);
}

}  // namespace meta
