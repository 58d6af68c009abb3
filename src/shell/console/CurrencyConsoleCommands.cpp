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

Ref<Currency> CurrencyParser::Parse(std::string_view value) const {
    const Ref<Currency>* found = FindListed(
        UsedInGame(), value, [&](Ref<Currency> currency) { return currency->Name() == value; });
    return found != nullptr ? *found : nullptr;
}

void CurrencyConsoleCommands::Register() {
    engine::ConsoleCommands::AddParser<CurrencyParser>();
    engine::ConsoleCommands commands("meta.currency.");
    commands.Method("add", &AddCoins);
    commands.Method("set", &SetCoins);
    commands.Method("all.add", &AddToAll);
    commands.Method("all.set", &SetAll);
    commands.Method("printall", &PrintCurrencies);
}

void CurrencyConsoleCommands::AddCoins(Ref<Currency> currency, int count) {
    Known(currency).Add(count);
}

void CurrencyConsoleCommands::SetCoins(Ref<Currency> currency, int value) {
    Known(currency).SetCount(value);
}

void CurrencyConsoleCommands::AddToAll(int count) {
    for (const Ref<Currency>& currency : UsedInGame()) {
        AddCoins(currency, count);
    }
}

void CurrencyConsoleCommands::SetAll(int value) {
    for (const Ref<Currency>& currency : UsedInGame()) {
        SetCoins(currency, value);
    }
}

void CurrencyConsoleCommands::PrintCurrencies() {
    int index = 0;
    for (const Ref<Currency>& currency : UsedInGame()) {
        engine::Log::Info("{} : {}", index++, currency->Name());
    }
}

}  // namespace shell
