#pragma once

#include "engine/core/Global.h"
#include "engine/core/Managed.h"
#include "shell/saving/ISavingType.h"

namespace shell {

/// Saves into the engine's preferences, beside an index of the keys. Players' saves hold this
/// layout, so it cannot change:
///
///     "ss.keysCount"   how many slots were handed out
///     "ss.3"           the key in slot 3
///     "ss i.Coins"     the slot of the key "Coins"; -1 once it was deleted
///
/// A key gets a slot only while it has no slot record, so a deleted key is never listed again.
class PreferencesSavingType : public engine::Record, public ISavingType {
public:
    static constexpr std::string_view NUMBERS_COUNTER_KEY = "ss.keysCount";
    static std::string INDEX_HOLDER_KEY(int index);
    static std::string KEY_HOLDER_INDEX(std::string_view key);

    /// How many slots were handed out. It is read from the preferences once.
    static int Counts();
    static void SetCounts(int counts);

    void Save(std::string_view key, const SavedValue& value) override;
    SavedValue Load(std::string_view key, const SavedValue& defaultValue) const override;
    bool HasKey(std::string_view key) const override;
    void DeleteKey(std::string_view key) override;
    /// Every preference, also those that were written directly.
    void DeleteAll() override;
    std::string LoadRaw(std::string_view key) const override;
    void SaveRaw(std::string_view key, std::string_view text) override;
    KeySequence GetAllKeys() const override;

private:
    static inline engine::Global<std::optional<int>> _counts;
};

}  // namespace shell
