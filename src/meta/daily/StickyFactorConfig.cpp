/*
 * Registers the wait between rewards and the reward track under the names that stored settings use
 * for them.
 */
#include "meta/daily/StickyFactorConfig.h"

namespace meta {

void StickyFactorConfig::Describe(engine::Type<StickyFactorConfig>& type) {
    type.Namespace("Main.Meta.StickyFactor");
    type.Field("DelayBetweenNextRewardInSeconds",
               &StickyFactorConfig::DelayBetweenNextRewardInSeconds);
    type.Field("Rewards", &StickyFactorConfig::Rewards);
}

}  // namespace meta
