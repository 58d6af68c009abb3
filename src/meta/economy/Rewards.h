#pragma once

#include <memory>
#include <string>
#include <vector>

#include "meta/economy/Currency.h"

namespace foundation {
class IntEvent;
class VoidEvent;
}  // namespace foundation

namespace meta {

class IReward {
public:
    virtual ~IReward() = default;

    virtual void TakeReward() = 0;
};

/// Several rewards, given in order.
class ChestReward : public engine::Record, public IReward {
public:
    static void Describe(engine::Type<ChestReward>& type);

    void TakeReward() override;

    std::vector<std::shared_ptr<IReward>> Rewards;
};

class CurrencyReward : public engine::Record, public IReward {
public:
    static void Describe(engine::Type<CurrencyReward>& type);

    CurrencyReward() = default;
    CurrencyReward(engine::Ref<meta::Currency> currency, int count)
        : Currency(currency), Count(count) {}

    void TakeReward() override;

    engine::Ref<meta::Currency> Currency;  ///< In data its first letter is the Cyrillic Es.
    int Count = 0;
};

/// Raises an argument-less event of the bus.
class CustomEventReward : public engine::Record, public IReward {
public:
    static void Describe(engine::Type<CustomEventReward>& type);

    void TakeReward() override;

private:
    std::string _eventName;
};

/// Raises a channel with the value that the channel holds.
class IntEventReward : public engine::Record, public IReward {
public:
    static void Describe(engine::Type<IntEventReward>& type);

    void TakeReward() override;

private:
    engine::Ref<foundation::IntEvent> _event;
};

class VoidEventReward : public engine::Record, public IReward {
public:
    static void Describe(engine::Type<VoidEventReward>& type);

    void TakeReward() override;

private:
    engine::Ref<foundation::VoidEvent> _event;
};

}  // namespace meta
