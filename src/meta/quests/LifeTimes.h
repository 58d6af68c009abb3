#pragma once

#include <cstdint>
#include <memory>

#include "engine/data/Type.h"

namespace meta {

/// How long a quest runs.
class ILifeTime {
public:
    virtual ~ILifeTime() = default;

    /// The quest runs out at 1.
    virtual float Progress() const = 0;
};

/// A duration on some clock, in ticks of 100 nanoseconds. A quest asset holds the pattern, and each
/// running quest counts on a copy of its own.
class CountedLifeTime : public engine::Record, public ILifeTime {
public:
    static constexpr std::uint64_t kTicksPerSecond = 10'000'000;

    static void Describe(engine::Type<CountedLifeTime>& type);

    std::uint64_t SecondsInTicks() const { return Seconds * kTicksPerSecond; }
    /// 0 while the clock is set back to before the start.
    std::uint64_t ElapsedTicks() const;
    /// 0 once it has run out.
    std::uint64_t RemainingTicks() const;
    float Progress() const override;

    /// The clock's reading for a quest that starts now.
    virtual std::uint64_t InitStartTime() const = 0;
    /// Brings CurrentTicks up to date, `dt` seconds of game time after the last call.
    virtual void Tick(float dt) = 0;
    virtual std::unique_ptr<CountedLifeTime> Clone() const = 0;

    std::uint32_t Seconds = 0;
    std::uint64_t StartTicks = 0;
    std::uint64_t CurrentTicks = 0;
};

/// Runs on the wall clock, also while the game is closed.
class RealTime : public CountedLifeTime {
public:
    static void Describe(engine::Type<RealTime>& type);

    std::uint64_t InitStartTime() const override;
    void Tick(float /*dt*/) override { CurrentTicks = InitStartTime(); }
    std::unique_ptr<CountedLifeTime> Clone() const override;
};

/// Runs on game time, in whole seconds.
class InGameTime : public CountedLifeTime {
public:
    static void Describe(engine::Type<InGameTime>& type);

    std::uint64_t InitStartTime() const override { return 0; }
    void Tick(float dt) override;
    std::unique_ptr<CountedLifeTime> Clone() const override;

private:
    float _time = 0.0f;  ///< The part of a second that is not counted yet.
};

class Infinity : public engine::Record, public ILifeTime {
public:
    static void Describe(engine::Type<Infinity>& type);

    float Progress() const override { return 0.0f; }
};

}  // namespace meta
