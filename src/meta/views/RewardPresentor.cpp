/*
 * Fills a text and an icon from a currency reward; the cast in UpdateView filters out anything
 * else, a null pointer included.
 */
#include "meta/views/RewardPresentor.h"

#include <fmt/core.h>

namespace meta {

void RewardPresentor::Describe(engine::Type<RewardPresentor>& type) {
    type.Field("_countText", &RewardPresentor::_countText);
    type.Field("_currencyIcon", &RewardPresentor::_currencyIcon);
    type.Field("_countTextFormat", &RewardPresentor::_countTextFormat);
    type.Operation("UpdateView", &RewardPresentor::UpdateView);
}

void RewardPresentor::UpdateView(const std::shared_ptr<IReward>& reward) {
    if (const auto* sum = dynamic_cast<const CurrencyReward*>(reward.get())) {
        // The format is a field, known only at run time, so fmt::runtime is needed and a malformed
        // one throws here. With "x{0}", a Count of 50 shows as "x50".
        _countText->SetText(fmt::format(fmt::runtime(_countTextFormat), sum->Count));
        _currencyIcon->SetSprite(sum->Currency->ShopIcon);
    }
}

}  // namespace meta
