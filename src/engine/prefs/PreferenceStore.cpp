/*
 * Keeps preferences in memory and writes them to a file at the end of a frame in which something
 * has changed. Changed and deleted keys are collected until a write succeeds; after a failure, the
 * next attempt waits.
 */
#include "engine/prefs/internal/PreferenceStore.h"

#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "engine/time/Time.h"

namespace engine {

namespace {

constexpr double kRetrySeconds = 1.0;

Global<PreferenceStore> preferences;

}  // namespace

PreferenceStore& PreferenceStore::Get() {
    return *preferences;
}

void PreferenceStore::Open(const std::filesystem::path& folder) {
    _values = _file.emplace(folder).Read();
}

// Setting a value that is already there marks nothing, so it causes no write.
void PreferenceStore::Set(std::string_view key, Preferences::Value value) {
    const auto found = _values.find(key);
    if (found == _values.end()) {
        _values.emplace(key, std::move(value));
    } else if (found->second != value) {
        found->second = std::move(value);
    } else {
        return;
    }
    _unsaved.emplace(key);
}

void PreferenceStore::Delete(std::string_view key) {
    if (const auto found = _values.find(key); found != _values.end()) {
        // Noted before erasing, since the key may be a view of the very string that is about to
        // go. A key that is unsaved but has no value tells of a deletion.
        _unsaved.emplace(key);
        _values.erase(found);
    }
}

void PreferenceStore::EndFrame() {
    if (!_retryTime || Time::Reached(Time::RealNow(), *_retryTime)) {
        Save();
    }
}

void PreferenceStore::Flush() {
    _retryTime.reset();  // So that a last failure is reported.
    Save();
    if (_file) {
        _file->Sync();
    }
}

void PreferenceStore::Save() {
    if (!_file || _unsaved.empty()) {
        return;
    }
    try {
        _file->Write(_values, _unsaved);
        // Reached only if the write did not throw, so a failure keeps the keys for the next
        // attempt.
        _unsaved.clear();
        _retryTime.reset();
    } catch (const std::runtime_error& error) {
        // Only the first failure in a row is logged.
        if (!_retryTime) {
            Log::Error("progress could not be saved: {}", error.what());
        }
        _retryTime = Time::RealNow() + kRetrySeconds;
    }
}

}  // namespace engine
