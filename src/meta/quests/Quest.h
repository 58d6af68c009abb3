#pragma once

#include <memory>
#include <string>

#include "meta/economy/Rewards.h"
#include "meta/quests/CompleteTypes.h"
#include "meta/quests/LifeTimes.h"
#include "meta/tracking/VariableTracker.h"

namespace meta {

/// A goal on a tracked variable. Saves find it by its name, so it is a file of its own in the
/// folder that QuestsConfig names.
class Quest : public engine::Asset {
public:
    static void Describe(engine::Type<Quest>& type);

    std::string HeaderName;
    std::string Description;
    std::shared_ptr<ICompleteType> CompletionType;
    TrackingVariable AttachedVariable;
    std::shared_ptr<IReward> Reward;
    std::shared_ptr<ILifeTime> LifeTime;  ///< Without one it never runs out.
};

}  // namespace meta
