#pragma once

#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace shell {

/// What a back end stores under a key. Anything else is turned into text before it gets there.
using SavedValue = std::variant<int, float, std::string>;

/// Keys that are looked up one at a time, as a `for` loop asks for them. It can be walked once.
class KeySequence {
public:
    /// Gives the next key, or nothing at the end.
    using Source = std::function<std::optional<std::string>()>;

    struct Iterator {
        const std::string& operator*() const { return key.value(); }
        void operator++() { key = (*source)(); }
        bool operator==(std::default_sentinel_t) const { return !key; }

        Source* source = nullptr;
        std::optional<std::string> key;
    };

    explicit KeySequence(Source source) : _source(std::move(source)) {}

    Iterator begin() { return {&_source, _source()}; }
    std::default_sentinel_t end() const { return {}; }

private:
    Source _source;
};

/// The storage behind SaveSystem. Any text is a key.
class ISavingType {
public:
    virtual ~ISavingType() = default;

    virtual void Save(std::string_view key, const SavedValue& value) = 0;
    /// The stored value when it is of the same kind as `defaultValue`, else that default.
    virtual SavedValue Load(std::string_view key, const SavedValue& defaultValue) const = 0;
    virtual bool HasKey(std::string_view key) const = 0;
    virtual void DeleteKey(std::string_view key) = 0;
    virtual void DeleteAll() = 0;
    /// The stored value as text, whatever its kind; empty when there is none.
    virtual std::string LoadRaw(std::string_view key) const = 0;
    /// Stores the text as the integer or the float that it spells, else as it is.
    virtual void SaveRaw(std::string_view key, std::string_view text) = 0;
    /// The keys written through Save, in the order of their first saves.
    virtual KeySequence GetAllKeys() const = 0;
};

}  // namespace shell
