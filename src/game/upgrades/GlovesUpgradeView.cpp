/*
 * Prices, sells and displays the three element upgrades. Init reads the saved levels, writes the
 * prices into the public fields and refreshes the buttons, and a click on one leads through Fire,
 * Ice or Gravity to Buy. Buy takes the coins, saves the raised level and calls Init again, so the
 * next price comes from the save.
 */
#include "game/upgrades/GlovesUpgradeView.h"

#include <algorithm>
#include <cstdint>
#include <optional>

#include "engine/core/Random.h"
#include "engine/ui/Button.h"
#include "game/upgrades/UpgradeButton.h"
#include "game/upgrades/UpgradeManager.h"
#include "meta/Saturate.h"
#include "meta/economy/Currency.h"
#include "shell/saving/SaveSystem.h"

namespace game {

namespace {

constexpr std::int64_t kBasePrice = 100;
constexpr std::int64_t kPricePerLevel = 10;
constexpr int kGiftSpread = 10;  // The gift leaves fewer coins than this to spare.

int PriceOf(std::string_view key) {
    // The base is 64-bit, so the sum is formed wide before it is narrowed. A new element is at
    // level 1 and costs 100 + 10 * 1 = 110.
    return meta::Saturate(kBasePrice + kPricePerLevel * UpgradeManager::Level(key));
}

}  // namespace

void GlovesUpgradeView::Describe(engine::Type<GlovesUpgradeView>& type) {
    type.Field("_currency", &GlovesUpgradeView::_currency);
    type.Field("_fireUpgrade", &GlovesUpgradeView::_fireUpgrade);
    type.Field("_iceUpgrade", &GlovesUpgradeView::_iceUpgrade);
    type.Field("_gravityUpgrade", &GlovesUpgradeView::_gravityUpgrade);
    type.Field("_continueBtn", &GlovesUpgradeView::_continueBtn);
    type.Field("ClickUpgrade", &GlovesUpgradeView::ClickUpgrade);
    type.Operation("Init", &GlovesUpgradeView::Init);
    type.Operation("Fire", &GlovesUpgradeView::Fire);
    type.Operation("Ice", &GlovesUpgradeView::Ice);
    type.Operation("Gravity", &GlovesUpgradeView::Gravity);
}

void GlovesUpgradeView::Init(bool anyway) {
    struct Offer {
        UpgradeButton& button;
        std::string_view key;
        int& price;
        void (GlovesUpgradeView::*buy)();
    };
    // `price` is a reference, so writing to it below updates the public price field that the
    // purchase later reads.
    const Offer offers[] = {
        {*_fireUpgrade, UpgradeManager::_firePref, fireNeedMoney, &GlovesUpgradeView::Fire},
        {*_iceUpgrade, UpgradeManager::_icePref, iceNeedMoney, &GlovesUpgradeView::Ice},
        {*_gravityUpgrade, UpgradeManager::_gravityPref, gravityNeedMoney,
         &GlovesUpgradeView::Gravity},
    };

    // Stays empty when all the elements are locked, and then no gift is made.
    std::optional<int> cheapest;
    for (const Offer& offer : offers) {
        offer.price = PriceOf(offer.key);
        offer.button.UpdateStars(UpgradeManager::Level(offer.key));
        offer.button.SetPrice(offer.price);
        if (offer.button.Init({this, offer.buy})) {
            // With unlocked prices 130 and then 110, this holds 130 first and 110 after.
            cheapest = std::min(offer.price, cheapest.value_or(offer.price));
        }
    }
    // Must come before the loop below, which would otherwise disable the very button the gift pays
    // for, and Disabled is not undone.
    if (anyway && cheapest) {
        TopUp(*cheapest);
    }
    for (const Offer& offer : offers) {
        if (offer.price > _currency->Count()) {
            offer.button.Disabled();
        }
    }
}

void GlovesUpgradeView::Fire() {
    Buy(UpgradeManager::_firePref, fireNeedMoney);
}

void GlovesUpgradeView::Ice() {
    Buy(UpgradeManager::_icePref, iceNeedMoney);
}

void GlovesUpgradeView::Gravity() {
    Buy(UpgradeManager::_gravityPref, gravityNeedMoney);
}

void GlovesUpgradeView::TopUp(int price) {
    if (_currency->Count() < price) {
        const std::int64_t spare = engine::Random().Range(0, kGiftSpread);
        // Sets the balance rather than adding to it: with 50 coins, a price of 110 and a draw of
        // 7, the player ends with 117.
        _currency->SetCount(meta::Saturate(price + spare));
    }
}

void GlovesUpgradeView::Buy(std::string_view key, int price) {
    if (_currency->Count() < price) {
        return;
    }
    _currency->Add(-price);
    // Handlers run after the payment but before the save, so one that reads the level still sees
    // the old one.
    ClickUpgrade.Invoke();
    shell::SaveSystem::Save(key, meta::Saturate(std::int64_t{UpgradeManager::Level(key)} + 1));
    // Passes false so that a purchase never brings another gift. After buying at level 1 for 110,
    // the price becomes 120.
    Init(false);
}

}  // namespace game
