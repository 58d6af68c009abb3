#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "meta/economy/Currency.h"

namespace meta {

/// Keeps a tracked variable equal to the count of each listed currency.
class CurrencyTracker : public engine::Component {
public:
    struct Data {
        static void Describe(engine::Type<Data>& type);

        engine::Ref<meta::Currency> Currency;
        bool isUseCustomName = false;  ///< Otherwise the variable is named after the currency.
        std::string name;
    };

    static void Describe(engine::Type<CurrencyTracker>& type);

    std::string KeyPrefix;
    std::vector<Data> Currencies;

private:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

    void Copy(const Data& entry) const;

    std::vector<engine::Handler<int>> _events;  ///< One for each entry, while enabled.
};

}  // namespace meta
