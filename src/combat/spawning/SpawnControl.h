#pragma once

#include <memory>

#include "combat/spawning/Spawner.h"

namespace combat {

class SpawnMode;

/// Ties together what is spawned (a Spawner), when (a SpawnMode) and where (a provider).
class SpawnControl : public engine::Component {
public:
    static void Describe(engine::Type<SpawnControl>& type);

    /// Begins the mode; with none, spawns once and raises nothing.
    void TryBegin();

    // These do nothing without a mode, and raise their event whatever state the mode was in.
    void Complete();
    void Pause();
    void Unpause();

    /// The new object; unset when the container is full, or when there is no place for it, which
    /// also completes this control.
    engine::Ref<engine::Object> TrySpawn(engine::Ref<engine::Object> source);
    /// The same with one of the container's templates, at random.
    engine::Ref<engine::Object> TrySpawnFromContainer();

    engine::Ref<combat::Spawner> Spawner;
    std::shared_ptr<SpawnParameterProvider> ParameterProvider;
    engine::Event<> Started;
    engine::Event<> Ended;

private:
    void OnStart() override;
    void OnReset() override;

    bool _autoStart = false;
    engine::Ref<SpawnMode> _mode;
};

}  // namespace combat
