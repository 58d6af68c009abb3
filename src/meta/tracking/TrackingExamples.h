#pragma once

#include "engine/scene/Component.h"
#include "meta/tracking/VariableTracker.h"

namespace engine {
class Text;
}

namespace meta {

/// Has the tracker follow a member's change event.
class TrackMaxScoreExample : public engine::Component {
public:
    static void Describe(engine::Type<TrackMaxScoreExample>& type);

    int Score() const { return _score; }
    void SetScore(int score);

    /// Reports a score that was written straight into the field.
    void UpdateScore() { SetScore(_score); }
    void Save() { VariableTracker::SaveAllDirty(); }

    engine::Event<int> ScoreChanged;

private:
    static std::string Key();

    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

    int _score = 0;
};

/// Shows a tracked variable's integer figures.
class TrackVariableVisual : public engine::Component {
public:
    static void Describe(engine::Type<TrackVariableVisual>& type);

private:
    void OnStart() override;

    void Show(const VariableData& data);

    engine::Ref<engine::Text> _text;
    TrackingVariable _variable;
};

/// Counts kills and reports the count to the tracker.
class WolfKiller : public engine::Component {
public:
    static void Describe(engine::Type<WolfKiller>& type);

    void Kill();

private:
    void OnStart() override { Report(); }

    void Report();

    engine::Ref<engine::Text> _text;
    int _kills = 0;
};

}  // namespace meta
