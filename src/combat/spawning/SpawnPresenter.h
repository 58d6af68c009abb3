#pragma once

#include "combat/spawning/SpawnMode.h"

namespace combat {

/// Base of whatever shows that a SpawnControl is running.
class SpawnPresenter : public engine::Component {
public:
    static void Describe(engine::Type<SpawnPresenter>& type);

    void Subscribe(engine::Ref<SpawnControl> control);
    void Unsubscribe(engine::Ref<SpawnControl> control);

protected:
    virtual void OnSpawnStarted() = 0;
    virtual void OnSpawnEnded() = 0;
};

/// Follows the countdown of an IntervalSpawn, and shows nothing of it.
class IntervalSpawnPresenter : public engine::Component {
public:
    static void Describe(engine::Type<IntervalSpawnPresenter>& type);

private:
    void OnStart() override;
    void OnDestroy() override { _subscription.Dispose(); }

    void OnIntervalChanged(float /*secondsLeft*/) {}

    engine::Ref<IntervalSpawn> _intervalSpawn;
    engine::Disposable _subscription;
};

}  // namespace combat
