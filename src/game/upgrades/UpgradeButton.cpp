/*
 * Drives one upgrade card: lock overlay, price, stars and the click that buys. The owner calls
 * Init on every refresh, so the click action is attached just once, on the first refresh that
 * finds the item unlocked.
 */
#include "game/upgrades/UpgradeButton.h"

#include <string>
#include <utility>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "meta/shop/ShopItem.h"

namespace game {

void UpgradeButton::Describe(engine::Type<UpgradeButton>& type) {
    type.Field("_item", &UpgradeButton::_item);
    type.Field("_btn", &UpgradeButton::_btn);
    type.Field("_disable", &UpgradeButton::_disable);
    type.Field("_locked", &UpgradeButton::_locked);
    type.Field("_price", &UpgradeButton::_price);
    type.Field("_stars", &UpgradeButton::_stars);
    type.Field("OnLocked", &UpgradeButton::OnLocked);
    type.Operation("Disabled", &UpgradeButton::Disabled);
    type.Operation("SetPrice", &UpgradeButton::SetPrice);
    type.Operation("UpdateStars", &UpgradeButton::UpdateStars);
}

bool UpgradeButton::Init(engine::Action clickAction) {
    const bool unlocked = _item->IsUnlocked();
    _locked->SetActive(!unlocked);
    if (!unlocked) {
        // Raised on every Init while the item is locked, not just the first.
        OnLocked.Invoke();
    } else if (!std::exchange(_isAttached, true)) {
        _btn->OnClick.Add(std::move(clickAction));
    }
    return unlocked;
}

void UpgradeButton::Disabled() {
    _btn->SetInteractable(false);
    _disable->SetActive(true);
}

void UpgradeButton::SetPrice(int price) {
    _price->SetText(std::to_string(price));
}

void UpgradeButton::UpdateStars(int count) {
    // A count of 3 lights stars 0 and 1, and a count of 1 or less lights none. Stars are only
    // switched on here, so a lower count later leaves them lit.
    for (int star = 0; star + 1 < count && star < std::ssize(_stars); ++star) {
        _stars[static_cast<std::size_t>(star)]->SetActive(true);
    }
}

}  // namespace game
