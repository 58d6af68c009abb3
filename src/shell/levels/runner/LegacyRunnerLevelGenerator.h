#pragma once

#include <deque>

#include "foundation/events/EventDisposal.h"
#include "shell/levels/LevelGenerator.h"
#include "shell/levels/runner/LegacyRunnerLevelData.h"

namespace shell {

class Player;

/// Lays a runner's track ahead of the player and takes it up behind. It works from its own `_data`
/// on the events "Generate", "Update" and "Clear"; LevelManager's builds do not reach it.
class LegacyRunnerLevelGenerator : public LevelGenerator<LegacyRunnerLevelData> {
public:
    static void Describe(engine::Type<LegacyRunnerLevelGenerator>& type);

    /// Unset until the finish element has been laid.
    engine::Ref<engine::Transform> FinishPoint;

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnGenerated(const LegacyRunnerLevelData& /*data*/) override {}
    void OnCleanUp() override {}

    void LayTrack();
    void UpdateTrack();
    void ClearTrack();
    void SetPlayer(engine::Ref<Player> player) { _player = player; }
    void SetFinishPoint(engine::Ref<engine::Transform> point) { FinishPoint = point; }

    void ShowSky() const;
    GameElement& Append(engine::Ref<GameElement> element);
    void AppendRandomOrFinish();
    void AppendFinish();
    float DistanceToPlayer(const GameElement& element) const;

    engine::Ref<engine::Transform> _root;
    // All three are metres.
    float _createDistance = 50.0f;
    float _destroyDistance = 50.0f;
    float _step = 10.0f;  ///< The usual length of an element.
    engine::Ref<LegacyRunnerLevelData> _data;

    engine::Ref<Player> _player;
    std::deque<engine::Ref<GameElement>> _elements;  ///< Oldest first.
    float _laidLength = 0.0f;
    bool _isFinished = false;
    foundation::EventDisposal _disposal;
};

}  // namespace shell
