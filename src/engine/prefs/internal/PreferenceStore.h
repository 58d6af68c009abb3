#pragma once

#include <optional>

#include "engine/prefs/internal/SaveFile.h"

namespace engine {

/// The preferences in memory, and what of them the file has yet to get.
class PreferenceStore {
public:
    static PreferenceStore& Get();

    /// Throws, with a message for the player, when the folder cannot hold the saves.
    void Open(const std::filesystem::path& folder);

    const Preferences::Values& Values() const { return _values; }
    void Set(std::string_view key, Preferences::Value value);
    void Delete(std::string_view key);

    /// Saves the frame's writes; after a failure, only now and then.
    void EndFrame();
    void Flush();

private:
    void Save();

    std::optional<SaveFile> _file;
    Preferences::Values _values;
    SaveFile::Keys _unsaved;
    /// In real time; set while saving fails.
    std::optional<double> _retryTime;
};

}  // namespace engine
