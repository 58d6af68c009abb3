/*
 * Passes each call on to the one PreferenceStore, so this layer keeps no state of its own. Getters
 * and HasKey look the key up in the store's map in memory, while setters and deletes go through
 * the store's own methods, which lets it track what the file has yet to get.
 */
#include "engine/prefs/Preferences.h"

#include "engine/prefs/internal/PreferenceStore.h"

namespace engine {

namespace {

// A missing key and a key of another kind both end as a null `value`: an int 3 read as a float
// gives the fallback, not 3.0.
template <class Kind, class Fallback>
Kind Read(std::string_view key, Fallback fallback) {
    const Preferences::Values& values = Preferences::All();
    const auto found = values.find(key);
    const Kind* value = found != values.end() ? std::get_if<Kind>(&found->second) : nullptr;
    return value != nullptr ? *value : Kind(fallback);
}

}  // namespace

int Preferences::GetInt(std::string_view key, int fallback) {
    return Read<int>(key, fallback);
}

float Preferences::GetFloat(std::string_view key, float fallback) {
    return Read<float>(key, fallback);
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
    return Read<std::string>(key, fallback);
}

void Preferences::SetInt(std::string_view key, int value) {
    PreferenceStore::Get().Set(key, value);
}

void Preferences::SetFloat(std::string_view key, float value) {
    PreferenceStore::Get().Set(key, value);
}

void Preferences::SetString(std::string_view key, std::string_view value) {
    PreferenceStore::Get().Set(key, std::string(value));
}

bool Preferences::HasKey(std::string_view key) {
    return All().contains(key);
}

void Preferences::DeleteKey(std::string_view key) {
    PreferenceStore::Get().Delete(key);
}

void Preferences::DeleteAll() {
    // The first entry is fetched anew each round because deleting it ends its iterator. The key
    // handed over is a view into that very entry, so it lasts only until the entry is erased.
    while (!All().empty()) {
        DeleteKey(All().begin()->first);
    }
}

const Preferences::Values& Preferences::All() {
    return PreferenceStore::Get().Values();
}

void Preferences::Flush() {
    PreferenceStore::Get().Flush();
}

}  // namespace engine
