#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Event.h"
#include "engine/data/Asset.h"

namespace engine {
class Sprite;
}

namespace meta {

/// Carries the new count minus the old.
using CurrencyDifferentChange = engine::Event<int>;

/// A saved count that is never below 0. The saved value is its only state.
class Currency : public engine::Asset {
public:
    static void Describe(engine::Type<Currency>& type);

    virtual int Count() const;
    /// Saves at once, then raises CountChanged, also when nothing changed.
    virtual void SetCount(int count);
    /// Sets the count to itself plus `amount`, stopping at the ends of an int.
    void Add(std::int64_t amount);

    std::string PrefsKey() const { return "Currency." + Name(); }

    void InvokeCountChangeEvent(int different) const { CountChanged.Invoke(different); }

    CurrencyDifferentChange CountChanged;
    int StartCount = 0;  ///< The count until one is saved.
    engine::Ref<engine::Sprite> ShopIcon;
};

/// A saved currency with a ceiling.
class LimitedCurrency : public Currency {
public:
    static void Describe(engine::Type<LimitedCurrency>& type);

    void SetCount(int count) override;

    int MaxCount = 0;
};

/// A currency that starts afresh in each run of the program, and may go below 0.
class RuntimeCurrency : public Currency {
public:
    static void Describe(engine::Type<RuntimeCurrency>& type);

    int Count() const override { return _count.value_or(StartCount); }
    void SetCount(int count) override;

private:
    std::optional<int> _count;
};

}  // namespace meta
