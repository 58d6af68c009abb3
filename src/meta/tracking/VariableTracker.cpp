/*
 * Keeps one record per key in memory, loads it from the save when first asked for, and sends each
 * write down one path. Apply fetches or makes the record, changes a copy, queues the key, stores
 * the copy, raises the change event and, with auto-save on, writes the queue out. Followed events
 * arrive there too, through a handler object that calls UpdateValue. Records, queue, handlers and
 * event share one global Tracker.
 */
#include "meta/tracking/VariableTracker.h"

#include <algorithm>
#include <stdexcept>
#include <utility>
#include <vector>

#include "meta/Saturate.h"
#include "meta/tracking/AnalyticsConfig.h"
#include "shell/saving/SaveSystem.h"

namespace meta {
namespace {

/// Owns the handler on a followed event. Destroying it takes the handler off, so the tracker keeps
/// no pointer to an event that may go first.
class IEventData : public engine::Asset {};

template <class Value>
class EventData final : public IEventData {
public:
    // The asset's name serves as the variable's key.
    void Action(Value value) { VariableTracker::UpdateValue(Name(), value); }
};

using IntEventData = EventData<int>;
using FloatEventData = EventData<float>;

struct Tracker {
    std::map<std::string, VariableData> datas;
    // Keys changed since the last save, each held once. Each has a record in `datas`, which
    // SaveAllDirty relies on.
    std::vector<std::string> saveQueue;
    std::map<std::string, engine::Ref<IEventData>> tracking;
    engine::Event<const VariableData&> dataChange;
    // Read once, when the tracker is made, whereas EnableVariableTracking is asked again on each
    // call.
    bool isAutoSave = AnalyticsConfig::Instance()->IsAutoSave();
};

engine::Global<Tracker> tracker;

bool IsEnabled() {
    return AnalyticsConfig::Instance()->EnableVariableTracking;
}

std::string PrefsKey(const std::string& key) {
    return std::string(VariableTracker::PREFS_KEY) + key;
}

std::optional<VariableData> LoadSaved(const std::string& key) {
    auto saved = shell::SaveSystem::Load<std::optional<VariableData>>(PrefsKey(key));
    // A kind without a name would make the record's getters throw, so such a save is reported and
    // then treated as absent.
    if (saved && engine::EnumName(saved->Type).empty()) {
        shell::SaveSystem::WarnUnreadable(PrefsKey(key), "unknown type of variable");
        return std::nullopt;
    }
    if (saved) {
        // The key that was asked for replaces whatever key the saved record holds.
        saved->Key = key;
    }
    return saved;
}

/// Finds or makes the record, lets `change` work on it, then announces and saves it.
template <class Change>
void Apply(const std::string& key, Change change) {
    if (!IsEnabled()) {
        return;
    }
    // Goes through the saved record when there is one, so the maximum and the sums carry on from
    // earlier runs.
    VariableData data = VariableTracker::TryGetData(key).value_or(VariableData{.Key = key});
    change(data);

    if (std::ranges::find(tracker->saveQueue, key) == tracker->saveQueue.end()) {
        tracker->saveQueue.push_back(key);
    }
    // Stored before the event, so a handler that looks the key up finds the new figures, and
    // before the save, which reads from this map.
    tracker->datas[key] = data;
    tracker->dataChange.Invoke(data);
    if (tracker->isAutoSave) {
        VariableTracker::SaveAllDirty();
    }
}

// Takes 64 bits because two ints can lie further apart than an int can hold: from -2000000000 to
// 2000000000 is a step of 4000000000.
void MoveInt(VariableData& data, std::int64_t by) {
    data.Type = TrackingVariableType::Int;
    data.CurrentIntValue = Saturate(data.CurrentIntValue + by);
    // A new record starts at 0, so the maximum stays 0 for a variable that has only been negative.
    data.MaxIntValue = std::max(data.MaxIntValue, data.CurrentIntValue);
    int& sum = by > 0 ? data.AddIntValue : data.ReducedIntValue;
    sum = Saturate(sum + std::abs(by));
}

/// Takes both the change and its result, since a float sum would not give the one from the other.
void MoveFloat(VariableData& data, float by, float to) {
    data.Type = TrackingVariableType::Float;
    data.CurrentFloatValue = to;
    data.MaxFloatValue = std::max(data.MaxFloatValue, to);
    (by > 0.0f ? data.AddFloatValue : data.ReducedFloatValue) += std::abs(by);
}

template <class Data, class Value>
void Follow(const std::string& key, Value value, engine::Event<Value>& changeEvent) {
    if (!IsEnabled()) {
        return;
    }
    // Checked before anything is attached, so a throw leaves the event and the existing handler as
    // they were.
    if (tracker->tracking.contains(key)) {
        throw std::invalid_argument("key " + key + " already added");
    }
    const engine::Ref<Data> data = engine::MakeAsset<Data>(key);
    changeEvent.Add({data.Get(), &Data::Action});
    tracker->tracking[key] = data;
    // Sends the starting value through the same handler as later ones, so it is recorded and
    // announced at once.
    data->Action(value);
}

}  // namespace

void VariableTracker::StartTrack(const std::string& defaultKey, int value,
                                 engine::Event<int>& changeEvent) {
    Follow<IntEventData>(defaultKey, value, changeEvent);
}

void VariableTracker::StartTrack(const std::string& defaultKey, float value,
                                 engine::Event<float>& changeEvent) {
    Follow<FloatEventData>(defaultKey, value, changeEvent);
}

void VariableTracker::EndTrack(const std::string& defaultKey) {
    if (!IsEnabled()) {
        return;
    }
    // Leaves the key free to be followed again.
    const auto entry = tracker->tracking.extract(defaultKey);
    if (entry.empty()) {
        throw std::invalid_argument("key " + defaultKey + " not found");
    }
    engine::DestroyNow(entry.mapped());
}

void VariableTracker::UpdateValue(const std::string& defaultKey, int value) {
    Apply(defaultKey, [value](VariableData& data) {
        // Turns the new value into a step, so that the sums can be kept. Going from 10 to 7 is a
        // step of -3: the current value becomes 7, a maximum of 10 stays, and the reduced sum
        // grows by 3.
        MoveInt(data, std::int64_t{value} - data.CurrentIntValue);
    });
}

void VariableTracker::UpdateValue(const std::string& defaultKey, float value) {
    Apply(defaultKey,
          [value](VariableData& data) { MoveFloat(data, value - data.CurrentFloatValue, value); });
}

void VariableTracker::AddValue(const std::string& defaultKey, int count) {
    Apply(defaultKey, [count](VariableData& data) { MoveInt(data, count); });
}

void VariableTracker::AddValue(const std::string& defaultKey, float count) {
    Apply(defaultKey,
          [count](VariableData& data) { MoveFloat(data, count, data.CurrentFloatValue + count); });
}

void VariableTracker::BindKey(const std::string& defaultKey) {
    // The empty change still takes Apply's whole path, so listeners are told and the key is queued
    // even for a record that existed.
    Apply(defaultKey, [](VariableData&) {});
}

std::optional<VariableData> VariableTracker::TryGetData(const std::string& defaultKey) {
    if (!IsEnabled()) {
        return std::nullopt;
    }
    if (const auto known = tracker->datas.find(defaultKey); known != tracker->datas.end()) {
        return known->second;
    }
    // A miss is not remembered, so a key without a record asks the save system on each call.
    std::optional<VariableData> saved = LoadSaved(defaultKey);
    if (saved) {
        tracker->datas[defaultKey] = *saved;
    }
    return saved;
}

void VariableTracker::SaveAllDirty() {
    if (IsEnabled()) {
        // The queue is emptied before the loop, so a key queued while saving goes into a fresh
        // queue and does not disturb the one being walked.
        for (const std::string& key : std::exchange(tracker->saveQueue, {})) {
            shell::SaveSystem::Save(PrefsKey(key), tracker->datas.at(key));
        }
    }
}

const std::map<std::string, VariableData>& VariableTracker::Datas() {
    return tracker->datas;
}

engine::Event<const VariableData&>& VariableTracker::DataChange() {
    return tracker->dataChange;
}

void TrackingVariable::Describe(engine::Type<TrackingVariable>& type) {
    type.Namespace("Main.Meta.Analytics");
    type.Field("Key", &TrackingVariable::Key);
}

VariableData TrackingVariable::GetData() const {
    if (std::optional<VariableData> data = VariableTracker::TryGetData(Key)) {
        return *std::move(data);
    }
    // Reading a missing variable therefore writes: the new record is announced, and saved if
    // auto-save is on.
    VariableTracker::BindKey(Key);
    // With tracking off, BindKey makes nothing and the lookup stays empty, so the caller gets a
    // zero record that is not stored.
    return VariableTracker::TryGetData(Key).value_or(VariableData{.Key = Key});
}

}  // namespace meta
