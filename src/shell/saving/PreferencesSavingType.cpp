/*
 * Stores each value under its own key in the engine's preferences and keeps a numbered list of the
 * keys beside them. Save gives a new key the next slot and links slot and key both ways; DeleteKey
 * marks that link as dead, and GetAllKeys walks the slots and skips the dead ones. SaveRaw writes
 * the value alone and touches no slot. The slot count is cached in _counts, which all instances
 * share.
 */
#include "shell/saving/PreferencesSavingType.h"

#include <fmt/core.h>

#include "engine/prefs/Preferences.h"
#include "shell/ParseNumber.h"

namespace shell {

namespace {

using engine::Preferences;

constexpr int kDeletedSlot = -1;

void Write(std::string_view key, int value) {
    Preferences::SetInt(key, value);
}

void Write(std::string_view key, float value) {
    Preferences::SetFloat(key, value);
}

void Write(std::string_view key, const std::string& value) {
    Preferences::SetString(key, value);
}

const SavedValue* Find(std::string_view key) {
    const auto found = Preferences::All().find(key);
    return found != Preferences::All().end() ? &found->second : nullptr;
}

}  // namespace

std::string PreferencesSavingType::INDEX_HOLDER_KEY(int index) {
    return fmt::format("ss.{}", index);
}

std::string PreferencesSavingType::KEY_HOLDER_INDEX(std::string_view key) {
    return fmt::format("ss i.{}", key);
}

void PreferencesSavingType::Save(std::string_view key, const SavedValue& value) {
    // Overload resolution picks the engine setter, so Write needs an overload for each alternative
    // of SavedValue.
    std::visit([key](const auto& held) { Write(key, held); }, value);

    const std::string slotRecord = KEY_HOLDER_INDEX(key);
    // With two slots handed out, the first save of "Coins" takes slot 2: the count becomes 3, "ss
    // i.Coins" holds 2 and "ss.2" holds "Coins".
    if (!Preferences::HasKey(slotRecord)) {
        const int slot = Counts();
        SetCounts(slot + 1);
        Preferences::SetInt(slotRecord, slot);
        Preferences::SetString(INDEX_HOLDER_KEY(slot), key);
    }
}

SavedValue PreferencesSavingType::Load(std::string_view key, const SavedValue& defaultValue) const {
    const SavedValue* stored = Find(key);
    // The variant's index stands for its kind, so asking for a float where an int is stored gives
    // the default, with no conversion.
    return stored != nullptr && stored->index() == defaultValue.index() ? *stored : defaultValue;
}

bool PreferencesSavingType::HasKey(std::string_view key) const {
    return Preferences::HasKey(key);
}

void PreferencesSavingType::DeleteKey(std::string_view key) {
    Preferences::DeleteKey(key);
    Preferences::SetInt(KEY_HOLDER_INDEX(key), kDeletedSlot);
}

void PreferencesSavingType::DeleteAll() {
    Preferences::DeleteAll();
    // The stored count has just gone with the rest. A cached one left behind would make new keys
    // carry on from the old numbering.
    _counts->reset();
}

std::string PreferencesSavingType::LoadRaw(std::string_view key) const {
    const SavedValue* stored = Find(key);
    if (stored == nullptr) {
        return {};
    }
    return std::visit([](const auto& held) { return fmt::format("{}", held); }, *stored);
}

void PreferencesSavingType::SaveRaw(std::string_view key, std::string_view text) {
    // The integer comes first because its text also spells a float: "12" is stored as an int,
    // "1.5" as a float.
    if (const auto integer = ParseNumber<int>(text)) {
        Preferences::SetInt(key, *integer);
    } else if (const auto real = ParseNumber<float>(text)) {
        Preferences::SetFloat(key, *real);
    } else {
        Preferences::SetString(key, text);
    }
}

KeySequence PreferencesSavingType::GetAllKeys() const {
    return KeySequence([slot = 0]() mutable -> std::optional<std::string> {
        // The lambda keeps its position between calls and moves it on before the test, so a dead
        // slot is not looked at twice. Counts is asked on every round, so a key first saved during
        // the walk is still reached.
        while (slot < Counts()) {
            std::string key = Preferences::GetString(INDEX_HOLDER_KEY(slot++));
            if (Preferences::GetInt(KEY_HOLDER_INDEX(key)) >= 0) {
                return key;
            }
        }
        return std::nullopt;
    });
}

int PreferencesSavingType::Counts() {
    if (!*_counts) {
        *_counts = Preferences::GetInt(NUMBERS_COUNTER_KEY);
    }
    return **_counts;
}

void PreferencesSavingType::SetCounts(int counts) {
    *_counts = counts;
    Preferences::SetInt(NUMBERS_COUNTER_KEY, counts);
}

}  // namespace shell
