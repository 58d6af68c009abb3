/*
 * Gives out rewards through the single call TakeReward, whatever their kind. A reward either
 * changes a currency, raises an event, or, as a chest, passes the call on to its contents. None of
 * them checks a price or remembers being taken, so calling twice gives the reward twice.
 */
#include "meta/economy/Rewards.h"

#include "foundation/events/EventManager.h"
#include "foundation/events/GameEvent.h"
#include "foundation/serialization/Attributes.h"

namespace meta {
namespace {

template <class Reward>
void DescribeReward(engine::Type<Reward>& type, std::string displayName) {
    type.Namespace("Main.Meta.Economic.Rewards");
    type.Annotate(foundation::CustomPolymorphicName{std::move(displayName)});
}

}  // namespace

void ChestReward::Describe(engine::Type<ChestReward>& type) {
    DescribeReward(type, "Chest");
    type.Field("Rewards", &ChestReward::Rewards);
}

void ChestReward::TakeReward() {
    // Chests may hold chests, which open in turn. An empty entry throws when it is reached, after
    // the rewards before it have been given.
    for (const auto& reward : Rewards) {
        engine::Required(reward).TakeReward();
    }
}

void CurrencyReward::Describe(engine::Type<CurrencyReward>& type) {
    DescribeReward(type, "Currency");
    // Stored rewards spell the name with U+0421, which looks like a Latin C.
    type.Field("\u0421urrency", &CurrencyReward::Currency);
    type.Field("Count", &CurrencyReward::Count);
}

void CurrencyReward::TakeReward() {
    // The currency's own bounds apply: a reward of 5 on a LimitedCurrency at 8 of 10 leaves 10,
    // and the surplus is lost.
    Currency->Add(Count);
}

void CustomEventReward::Describe(engine::Type<CustomEventReward>& type) {
    DescribeReward(type, "Custom Event");
    type.Field("_eventName", &CustomEventReward::_eventName);
}

void CustomEventReward::TakeReward() {
    // The name is looked up when the reward is taken, so it must match the one that listeners use.
    foundation::EventManager::Invoke(_eventName);
}

void IntEventReward::Describe(engine::Type<IntEventReward>& type) {
    DescribeReward(type, "Int SO Event");
    type.Field("_event", &IntEventReward::_event);
}

void IntEventReward::TakeReward() {
    // No number is passed, because the channel supplies the one it holds.
    _event->Invoke();
}

void VoidEventReward::Describe(engine::Type<VoidEventReward>& type) {
    DescribeReward(type, "Void SO Event");
    type.Field("_event", &VoidEventReward::_event);
}

void VoidEventReward::TakeReward() {
    _event->Invoke();
}

}  // namespace meta
