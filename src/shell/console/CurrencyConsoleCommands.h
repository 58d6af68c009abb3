#pragma once

#include "engine/console/ConsoleCommands.h"
#include "meta/economy/Currency.h"

namespace shell {

/// Reads one of the game's currencies by its place in the list or its exact name; none for a name
/// that is not listed.
class CurrencyParser : public engine::ArgumentParser<engine::Ref<meta::Currency>> {
public:
    engine::Ref<meta::Currency> Parse(std::string_view value) const override;
};

/// The developer console's "meta.currency." commands.
class CurrencyConsoleCommands {
public:
    static void Register();

    /// Both throw for no currency.
    static void AddCoins(engine::Ref<meta::Currency> currency, int count);
    static void SetCoins(engine::Ref<meta::Currency> currency, int value);
    /// The same for every currency of the game.
    static void AddCoins(int count);
    static void SetCoins(int value);
    static void PrintCurrencies();
};

}  // namespace shell
