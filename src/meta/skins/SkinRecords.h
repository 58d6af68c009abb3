#pragma once

#include "meta/economy/Rewards.h"
#include "meta/shop/ISelected.h"
#include "meta/skins/SkinData.h"

namespace meta {

/// Opens a skin, without putting it on.
class UnlockSkin : public engine::Record, public IReward {
public:
    static void Describe(engine::Type<UnlockSkin>& type);

    void TakeReward() override;

    engine::Ref<HandSkinData> SkinData;
};

/// Choosing the shop item puts a skin on.
class SkinSelect : public engine::Record, public ISelected {
public:
    static void Describe(engine::Type<SkinSelect>& type);

    void Select() override;
    /// A hand is never bare: it keeps the skin until another is put on.
    void Deselect() override {}
    bool IsSelected() const override;

    engine::Ref<HandSkinData> Skin;
};

}  // namespace meta
