#pragma once

#include <optional>

#include "combat/spawning/IntervalProcessor.h"
#include "combat/spawning/SpawnControl.h"

namespace combat {

/// Decides when a SpawnControl spawns.
class SpawnMode : public engine::Component {
public:
    static void Describe(engine::Type<SpawnMode>& type);

    void Init(engine::Ref<SpawnControl> control);

    virtual void Begin() = 0;
    virtual void Complete() = 0;
    virtual void Pause() = 0;
    virtual void Unpause() = 0;

    engine::Ref<SpawnControl> Control;
    engine::Action Inited;

protected:
    void OnReset() override { Control = GetComponent<SpawnControl>(); }

    void SpawnRandomTemplate() { Control->TrySpawnFromContainer(); }
};

/// Spawns every interval, the first time a full interval after Begin or Unpause.
class IntervalSpawn : public SpawnMode {
public:
    static void Describe(engine::Type<IntervalSpawn>& type);

    void Begin() override;
    void Complete() override { Pause(); }
    void Pause() override { IntervalProcessor().Stop(); }
    void Unpause() override;

    /// Throws until the component has been created.
    combat::IntervalProcessor& IntervalProcessor() { return engine::Required(_processor); }

private:
    void OnCreate() override { _processor.emplace(this, _interval); }
    void OnDestroy() override { IntervalProcessor().Dispose(); }

    float _interval = 0.0f;  ///< Seconds of game time.
    std::optional<RoutineInterval> _processor;
};

/// Spawns once for each Begin or Unpause.
class SequentialSpawn : public SpawnMode {
public:
    static void Describe(engine::Type<SequentialSpawn>& type);

    void Begin() override { Unpause(); }
    void Complete() override { Pause(); }
    void Pause() override { _timers.Clear(); }
    void Unpause() override;

    float Delay = 0.0f;  ///< Seconds of game time; with none it spawns within the call.

private:
    engine::CompositeDisposable _timers;
};

/// Spawns within Begin as many objects as there are templates, each picked at random.
class PrewarmSpawn : public SpawnMode {
public:
    static void Describe(engine::Type<PrewarmSpawn>& type);

    void Begin() override;
    void Complete() override {}
    void Pause() override {}
    void Unpause() override {}
};

}  // namespace combat
