#include "engine/prefs/internal/PreferenceStore.h"

#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "engine/time/Time.h"

namespace engine {

namespace {

constexpr double kRetrySeconds = 1.0;

Global<PreferenceStore> store;

}  // namespace

PreferenceStore& PreferenceStore::Get() {
    return *store;
}

void PreferenceStore::Open(const std::filesystem::path& folder) {
    _values = _file.emplace(folder).Read();
}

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
        _unsaved.emplace(key);
        _values.erase(found);
    }
}

void PreferenceStore::EndFrame() {
    if (!_retryTime || Time::Reached(Time::RealNow(), *_retryTime)) {
        Save(false);
    }
}

bool PreferenceStore::Flush() {
    return Save(true);
}

bool PreferenceStore::Save(bool sync) {
    if (!_file) {
        return false;
    }
    try {
        if (!_unsaved.empty()) {
            _file->Write(_values, _unsaved);
            _unsaved.clear();
        }
        if (sync) {
            _file->Sync();
        }
        _retryTime.reset();
        return true;
    } catch (const std::runtime_error& error) {
        if (!_retryTime || sync) {
            Log::Error("progress could not be saved: {}", error.what());
        }
        _retryTime = Time::RealNow() + kRetrySeconds;
        return false;
    }
}

}  // namespace engine
