#pragma once

#include <concepts>
#include <string>
#include <string_view>

#include "engine/core/Errors.h"
#include "engine/data/Codec.h"
#include "shell/saving/ISavingType.h"

namespace shell {

/// Where all progress is saved. Every call goes to the back end that SaveConfig holds.
///
/// An int, a float and a text are stored as such; any other value as the JSON of its described
/// fields.
class SaveSystem {
public:
    template <class T>
    static void Save(std::string_view key, const T& value) {
        if constexpr (kIsStoredAsItIs<T>) {
            Backend().Save(key, value);
        } else if constexpr (std::convertible_to<T, std::string_view>) {
            Backend().Save(key, std::string(value));
        } else {
            Backend().Save(key, engine::ToJson(value));
        }
    }

    /// `defaultValue` when nothing of that kind is stored. A record whose text does not parse
    /// counts as absent too, with a warning.
    template <class T>
    static T Load(std::string_view key, const T& defaultValue = {}) {
        if constexpr (kIsStoredAsItIs<T>) {
            return std::get<T>(Backend().Load(key, defaultValue));
        } else {
            const auto text = Load<std::string>(key);
            try {
                return text.empty() ? defaultValue : engine::FromJson<T>(text);
            } catch (const engine::DataError& error) {
                WarnUnreadable(key, error.what());
                return defaultValue;
            }
        }
    }

    /// The same, but a key that is absent is saved with `firstValue` at once.
    template <class T>
    static T LoadOrCreate(std::string_view key, const T& firstValue) {
        if (!HasKey(key)) {
            Save(key, firstValue);
        }
        return Load(key, firstValue);
    }

    static bool HasKey(std::string_view key) { return Backend().HasKey(key); }
    static void DeleteKey(std::string_view key) { Backend().DeleteKey(key); }
    /// What other classes have cached of their saved values stays as it is.
    static void DeleteAll() { Backend().DeleteAll(); }
    static KeySequence GetAllKeys() { return Backend().GetAllKeys(); }
    static std::string LoadRaw(std::string_view key) { return Backend().LoadRaw(key); }
    static void SaveRaw(std::string_view key, std::string_view text) {
        Backend().SaveRaw(key, text);
    }

    /// Logs that the text under `key` is passed over, for a caller that parses its own.
    static void WarnUnreadable(std::string_view key, std::string_view why);

private:
    template <class T>
    static constexpr bool kIsStoredAsItIs =
        std::same_as<T, int> || std::same_as<T, float> || std::same_as<T, std::string>;

    static ISavingType& Backend();
};

}  // namespace shell
