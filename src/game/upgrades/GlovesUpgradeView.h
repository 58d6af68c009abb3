#pragma once

#include <string_view>

#include "engine/data/Callbacks.h"
#include "engine/scene/Component.h"

namespace engine {
class Button;
}  // namespace engine

namespace meta {
class Currency;
}  // namespace meta

namespace game {

class UpgradeButton;

/// Sells the next level of each element, for 100 coins and 10 more for each level it has.
///
/// It opens with a gift: a player who can afford no upgrade is given enough for the cheapest.
class GlovesUpgradeView : public engine::Component {
public:
    static void Describe(engine::Type<GlovesUpgradeView>& type);

    /// Refreshes the three buttons; with `anyway`, it also makes the gift.
    void Init(bool anyway);

    // Each buys one level, if the coins suffice.
    void Fire();
    void Ice();
    void Gravity();

    engine::Callbacks<> ClickUpgrade;  ///< On every purchase.

    // The prices shown.
    int fireNeedMoney = 0;
    int iceNeedMoney = 0;
    int gravityNeedMoney = 0;

private:
    void OnCreate() override { Init(true); }

    void TopUp(int price);
    /// `key` is the one that the element's level is saved under.
    void Buy(std::string_view key, int price);

    engine::Ref<meta::Currency> _currency;
    engine::Ref<UpgradeButton> _fireUpgrade;
    engine::Ref<UpgradeButton> _iceUpgrade;
    engine::Ref<UpgradeButton> _gravityUpgrade;
    engine::Ref<engine::Button> _continueBtn;  ///< Wired by the popup.
};

}  // namespace game
