/*
 * Measures how much of a quest's time has passed. Counted kinds share the arithmetic on StartTicks
 * and CurrentTicks and differ in the clock behind them. A running copy takes its StartTicks from
 * InitStartTime, and Tick must then be called to move CurrentTicks on.
 */
#include "meta/quests/LifeTimes.h"

#include <algorithm>
#include <cmath>

#include "engine/time/WallClock.h"
#include "foundation/serialization/Attributes.h"

namespace meta {

void CountedLifeTime::Describe(engine::Type<CountedLifeTime>& type) {
    type.Namespace("Main.Meta.Quests");
    // Only the duration is registered; the tick counts are the state of a running copy.
    type.Field("Seconds", &CountedLifeTime::Seconds);
}

std::uint64_t CountedLifeTime::ElapsedTicks() const {
    // The subtraction is unsigned. With a start of 100 and a clock at 40 it becomes 40 - 40, where
    // 40 - 100 would wrap to a huge number.
    return CurrentTicks - std::min(StartTicks, CurrentTicks);
}

std::uint64_t CountedLifeTime::RemainingTicks() const {
    return SecondsInTicks() - std::min(ElapsedTicks(), SecondsInTicks());
}

float CountedLifeTime::Progress() const {
    // A zero duration has run out at once; dividing would give 0 / 0.
    if (Seconds == 0) {
        return 1.0f;
    }
    // Not capped, so it passes 1 when time runs over.
    return static_cast<float>(ElapsedTicks()) / static_cast<float>(SecondsInTicks());
}

void RealTime::Describe(engine::Type<RealTime>& type) {
    type.Namespace("Main.Meta.Quests");
    type.Annotate(foundation::CustomPolymorphicName{"Real time"});
    type.Extends<CountedLifeTime>();
}

std::uint64_t RealTime::InitStartTime() const {
    return static_cast<std::uint64_t>(engine::WallClock::ToTicks(engine::WallClock::Now()));
}

std::unique_ptr<CountedLifeTime> RealTime::Clone() const {
    return std::make_unique<RealTime>(*this);
}

void InGameTime::Describe(engine::Type<InGameTime>& type) {
    type.Namespace("Main.Meta.Quests");
    type.Annotate(foundation::CustomPolymorphicName{"In game time"});
    type.Extends<CountedLifeTime>();
}

void InGameTime::Tick(float dt) {
    float wholeSeconds = 0.0f;
    // A carry of 0.75 and a step of 0.5 make 1.25: one second is counted and 0.25 is kept. A
    // negative step counts as 0.
    _time = std::modf(_time + std::max(dt, 0.0f), &wholeSeconds);
    CurrentTicks += static_cast<std::uint64_t>(wholeSeconds) * kTicksPerSecond;
}

std::unique_ptr<CountedLifeTime> InGameTime::Clone() const {
    return std::make_unique<InGameTime>(*this);
}

void Infinity::Describe(engine::Type<Infinity>& type) {
    type.Namespace("Main.Meta.Quests");
    type.Annotate(foundation::CustomPolymorphicName{"No time limit"});
}

}  // namespace meta
