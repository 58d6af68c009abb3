#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Event.h"
#include "meta/tracking/VariableData.h"

namespace meta {

/// The saved store of named game variables, on which quests and unlocks measure progress.
///
/// While AnalyticsConfig has tracking switched off, nothing here does or finds anything.
class VariableTracker {
public:
    static constexpr std::string_view PREFS_KEY = "Analytics.";

    /// Records `value` now, and from now on every value that the event carries. Throws when the key
    /// is already followed.
    static void StartTrack(const std::string& defaultKey, int value,
                           engine::Event<int>& changeEvent);
    static void StartTrack(const std::string& defaultKey, float value,
                           engine::Event<float>& changeEvent);
    /// Throws when the key is not followed. The record stays.
    static void EndTrack(const std::string& defaultKey);

    /// The variable now has this value.
    static void UpdateValue(const std::string& defaultKey, int value);
    static void UpdateValue(const std::string& defaultKey, float value);
    /// The variable changed by this much.
    static void AddValue(const std::string& defaultKey, int count);
    static void AddValue(const std::string& defaultKey, float count);
    /// Makes sure that the record exists, in memory and saved.
    static void BindKey(const std::string& defaultKey);

    /// Never makes a record.
    static std::optional<VariableData> TryGetData(const std::string& defaultKey);

    static void SaveAllDirty();

    /// The records that were asked for in this run.
    static const std::map<std::string, VariableData>& Datas();
    /// Raised by every writing operation before it saves, also when nothing changed.
    static engine::Event<const VariableData&>& DataChange();
};

/// Names a tracked variable in data.
struct TrackingVariable {
    static void Describe(engine::Type<TrackingVariable>& type);

    /// The record, which is made when missing. With tracking off, one of zeros.
    VariableData GetData() const;

    std::string Key;
};

}  // namespace meta
