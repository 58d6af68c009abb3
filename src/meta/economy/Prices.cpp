/*
 * Decides whether a price can be paid, and pays it. Checking and paying are separate steps, so
 * callers ask IsCanBuy before Buy. ListCharges lets a combined price see the currency amounts
 * inside its parts, which their yes or no answers would hide.
 */
#include "meta/economy/Prices.h"

#include <algorithm>

#include "foundation/serialization/Attributes.h"
#include "shell/saving/PlayerStats.h"

namespace meta {
namespace {

template <class Price>
void DescribePrice(engine::Type<Price>& type, std::string displayName) {
    type.Namespace("Main.Meta.Economic.Prices");
    type.Annotate(foundation::CustomPolymorphicName{std::move(displayName)});
}

}  // namespace

void CurrencyPrice::Describe(engine::Type<CurrencyPrice>& type) {
    DescribePrice(type, "Currency");
    type.Field("Currency", &CurrencyPrice::Currency);
    type.Field("Count", &CurrencyPrice::Count);
}

bool CurrencyPrice::IsCanBuy() const {
    return Currency->Count() >= Count;
}

void CurrencyPrice::Buy() {
    // Widened before the minus sign, because the lowest int has no positive counterpart in an int.
    Currency->Add(-std::int64_t{Count});
}

void CurrencyPrice::ListCharges(std::vector<const CurrencyPrice*>& charges) const {
    charges.push_back(this);
}

void Free::Describe(engine::Type<Free>& type) {
    DescribePrice(type, "Free");
}

void GameProgressionPrice::Describe(engine::Type<GameProgressionPrice>& type) {
    DescribePrice(type, "GameProgress");
    type.Field("_requiresVictories", &GameProgressionPrice::_requiresVictories);
}

bool GameProgressionPrice::IsCanBuy() const {
    // With 4 required, 3 wins fail because 3 is not above 3.0, and 4 pass. Subtracting 1.0 keeps
    // the arithmetic out of int, where the lowest value would overflow.
    return shell::PlayerStats::WinsCount() > _requiresVictories - 1.0;
}

void MultiplePrice::Describe(engine::Type<MultiplePrice>& type) {
    DescribePrice(type, "Multiple");
    type.Field("_prices", &MultiplePrice::_prices);
}

bool MultiplePrice::IsCanBuy() const {
    std::vector<const CurrencyPrice*> charges;
    // Runs before the checks below, so that Required throws on an empty entry before all_of can
    // dereference it.
    ListCharges(charges);
    // Compares the count with the total of all charges in the same currency. Holding 100, prices
    // of 60 and 50 each pass alone, but their total of 110 is refused.
    const auto isCoveredWithTheOthers = [&charges](const CurrencyPrice* charge) {
        std::int64_t total = 0;
        for (const CurrencyPrice* other : charges) {
            total += other->Currency == charge->Currency ? other->Count : 0;
        }
        return charge->Currency->Count() >= total;
    };
    // The first test covers conditions that charge nothing, such as required victories. With no
    // prices in the list both tests hold, and the purchase is free.
    return std::ranges::all_of(_prices, &IPrice::IsCanBuy) &&
           std::ranges::all_of(charges, isCoveredWithTheOthers);
}

void MultiplePrice::Buy() {
    for (const auto& price : _prices) {
        engine::Required(price).Buy();
    }
}

// A nested MultiplePrice adds its own parts here, so the outer check totals charges at any depth.
void MultiplePrice::ListCharges(std::vector<const CurrencyPrice*>& charges) const {
    for (const auto& price : _prices) {
        engine::Required(price).ListCharges(charges);
    }
}

}  // namespace meta
