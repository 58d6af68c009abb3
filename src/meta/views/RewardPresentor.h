#pragma once

#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "meta/economy/Rewards.h"

namespace meta {

/// Shows a sum of currency that is to be had.
class RewardPresentor : public engine::Component {
public:
    static void Describe(engine::Type<RewardPresentor>& type);

    /// Any reward but a CurrencyReward, or none, leaves the view as it is.
    void UpdateView(const std::shared_ptr<IReward>& reward);

private:
    engine::Ref<engine::Text> _countText;
    engine::Ref<engine::Image> _currencyIcon;
    std::string _countTextFormat = "x{0}";
};

}  // namespace meta
