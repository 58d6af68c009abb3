#pragma once

#include <vector>

#include "engine/data/Callbacks.h"
#include "engine/scene/Component.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace meta {
class ShopItem;
}  // namespace meta

namespace game {

/// The card on which one element's next level is bought.
class UpgradeButton : public engine::Component {
public:
    static void Describe(engine::Type<UpgradeButton>& type);

    /// Shows whether the element is unlocked, and gives that. The first time it is, the button is
    /// given `clickAction` for good.
    bool Init(engine::Action clickAction);
    /// Shows that it cannot be afforded. Nothing undoes this.
    void Disabled();
    void SetPrice(int price);
    /// Lights a star for each level above the first, as far as there are stars.
    void UpdateStars(int count);

    engine::Callbacks<> OnLocked;

private:
    engine::Ref<meta::ShopItem> _item;  ///< Unlocks the element.
    engine::Ref<engine::Button> _btn;
    engine::Ref<engine::Object> _disable;
    engine::Ref<engine::Object> _locked;
    engine::Ref<engine::Text> _price;
    std::vector<engine::Ref<engine::Object>> _stars;

    bool _isAttached = false;
};

}  // namespace game
