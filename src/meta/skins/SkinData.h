#pragma once

#include <memory>

#include "combat/damage/Elements.h"
#include "meta/economy/Prices.h"

namespace meta {

enum class HandType { Left, Right };
ENGINE_ENUM_NAMES(HandType, Left, Right)

/// A skin as the shop and the unlock popup show it.
class SkinData : public engine::Asset {
public:
    static void Describe(engine::Type<SkinData>& type);

    engine::Ref<engine::Sprite> Icon;
    engine::Ref<engine::Sprite> Placeholder;  ///< Behind the icon, while that fills up.
    std::shared_ptr<IPrice> ShopDefaultPrice;
};

/// A glove for one hand.
class HandSkinData : public SkinData {
public:
    static void Describe(engine::Type<HandSkinData>& type);

    HandType Type = HandType::Left;
    /// The element that the hand casts while it wears this.
    combat::ContinuousDamageType GloveType = combat::ContinuousDamageType::Earth;
};

}  // namespace meta
