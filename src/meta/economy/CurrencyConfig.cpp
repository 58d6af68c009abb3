/*
 * Registers the list of currencies in use under its stored name.
 */
#include "meta/economy/CurrencyConfig.h"

namespace meta {

void CurrencyConfig::Describe(engine::Type<CurrencyConfig>& type) {
    type.Namespace("Main.Meta.Economic.Currencies");
    type.Field("UsedInGame", &CurrencyConfig::UsedInGame);
}

}  // namespace meta
