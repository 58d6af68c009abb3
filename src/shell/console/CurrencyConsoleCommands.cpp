/*
 * Lets the console change and list the currencies in CurrencyConfig's UsedInGame. A typed word
 * goes through CurrencyParser to a currency, and the commands then act on that object. An unknown
 * name travels as null from the parser to Known, which turns it into an exception before any count
 * changes.
 */
#include "shell/console/CurrencyConsoleCommands.h"

#include "engine/core/Log.h"
#include "meta/economy/CurrencyConfig.h"
#include "shell/console/ListedArgument.h"

namespace shell {

using engine::Ref;
using meta::Currency;

namespace {

const std::vector<Ref<Currency>>& UsedInGame() {
    return meta::CurrencyConfig::Instance()->UsedInGame;
}

Currency& Known(Ref<Currency> currency) {
    if (!currency) {
        throw std::invalid_argument("Currency not found");
    }
    return *currency;
}

}  // namespace

// An integer is taken as a place first, so "2" means the third currency even if one bears that
// name. A place outside the list throws, while an unknown name gives null. Names must match in
// letter case too.
Ref<Currency> CurrencyParser::Parse(std::string_view value) const {
    const Ref<Currency>* found = FindListed(
        UsedInGame(), value, [&](Ref<Currency> currency) { return currency->Name() == value; });
    return found != nullptr ? *found : nullptr;
}

void CurrencyConsoleCommands::Register() {
    engine::ConsoleCommands::AddParser<CurrencyParser>();
    engine::ConsoleCommands commands("meta.currency.");
    // AddCoins and SetCoins are overloaded, so the argument types here, and the casts below,
    // choose which overload is bound.
    commands.Method<Ref<Currency>, int>("add", &AddCoins);
    commands.Method<Ref<Currency>, int>("set", &SetCoins);
    commands.Method("all.add", static_cast<void (*)(int)>(&AddCoins));
    commands.Method("all.set", static_cast<void (*)(int)>(&SetCoins));
    commands.Method("printall", &PrintCurrencies);
}

void CurrencyConsoleCommands::AddCoins(Ref<Currency> currency, int count) {
    Known(currency).Add(count);
}

void CurrencyConsoleCommands::SetCoins(Ref<Currency> currency, int value) {
    Known(currency).SetCount(value);
}

void CurrencyConsoleCommands::AddCoins(int count) {
    // Goes through the overload for one currency, so a null entry in the list throws here as well.
    for (const Ref<Currency>& currency : UsedInGame()) {
        AddCoins(currency, count);
    }
}

void CurrencyConsoleCommands::SetCoins(int value) {
    for (const Ref<Currency>& currency : UsedInGame()) {
        SetCoins(currency, value);
    }
}

void CurrencyConsoleCommands::PrintCurrencies() {
    int index = 0;
    for (const Ref<Currency>& currency : UsedInGame()) {
        // The number printed is the place that CurrencyParser accepts, since both count the same
        // list from 0.
        engine::Log::Info("{} : {}", index++, currency->Name());
    }
}

}  // namespace shell
