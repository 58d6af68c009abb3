/*
 * Shows three ways to work with the variable tracker. One component lets it follow a change event
 * between enabling and disabling, one displays a record and refreshes when the tracker announces a
 * change, and one reports its own count by direct calls.
 */
#include "meta/tracking/TrackingExamples.h"

#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "meta/tracking/Trackable.h"

namespace meta {
namespace {

constexpr std::string_view kNamespace = "Main.Meta.Analytics.Example";

}  // namespace

void TrackMaxScoreExample::Describe(engine::Type<TrackMaxScoreExample>& type) {
    type.Namespace(kNamespace);
    type.Field("Score", &TrackMaxScoreExample::_score);
    type.Operation("SetScore", &TrackMaxScoreExample::SetScore);
    type.Operation("UpdateScore", &TrackMaxScoreExample::UpdateScore);
    type.Operation("Save", &TrackMaxScoreExample::Save);
}

void TrackMaxScoreExample::SetScore(int score) {
    // Set before the event, so that a handler which reads Score() gets the new value.
    _score = score;
    ScoreChanged.Invoke(score);
}

std::string TrackMaxScoreExample::Key() {
    return AnalyticsExtensions::GetMemberKey<TrackMaxScoreExample>("Score");
}

void TrackMaxScoreExample::OnEnable() {
    // The key depends on the type alone. With tracking on, a second instance enabled at the same
    // time would therefore throw, as the key is already followed.
    VariableTracker::StartTrack(Key(), _score, ScoreChanged);
}

void TrackMaxScoreExample::OnStart() {
    engine::Log::Info("{}", Key());
}

void TrackMaxScoreExample::OnDisable() {
    VariableTracker::EndTrack(Key());
}

void TrackVariableVisual::Describe(engine::Type<TrackVariableVisual>& type) {
    type.Namespace(kNamespace);
    type.Field("_text", &TrackVariableVisual::_text);
    type.Field("_variable", &TrackVariableVisual::_variable);
}

void TrackVariableVisual::OnStart() {
    // The event reports only later changes, so the present figures are fetched once here.
    if (const std::optional<VariableData> data = VariableTracker::TryGetData(_variable.Key)) {
        Show(*data);
    } else {
        engine::Log::Info("data not found!");
    }
    VariableTracker::DataChange().Add({this, &TrackVariableVisual::Show});
}

void TrackVariableVisual::Show(const VariableData& data) {
    // The event carries the changes of every variable, so the others are filtered out.
    if (data.Key == _variable.Key) {
        _text->SetText(fmt::format("current:{} \nmax:{} \nall sum:{}", data.CurrentIntValue,
                                   data.MaxIntValue, data.AddIntValue));
    }
}

void WolfKiller::Describe(engine::Type<WolfKiller>& type) {
    type.Namespace(kNamespace);
    type.Field("_text", &WolfKiller::_text);
    type.Operation("Kill", &WolfKiller::Kill);
}

void WolfKiller::Kill() {
    ++_kills;
    Report();
}

void WolfKiller::Report() {
    // Sends the total, and the tracker works out the difference from its record. The count starts
    // at 0, so a saved current value of 5 drops to 0 on start and adds 5 to the reduced sum.
    VariableTracker::UpdateValue("wolfs kills", _kills);
    _text->SetText(std::to_string(_kills));
}

}  // namespace meta
