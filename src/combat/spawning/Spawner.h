#pragma once

#include "combat/spawning/SpawnContainer.h"
#include "combat/spawning/SpawnParameters.h"
#include "engine/data/Callbacks.h"

namespace combat {

/// Told of each new object: the code's handlers first, then the wired calls.
struct SpawnCallbacks {
    static void Describe(engine::Type<SpawnCallbacks>& type);

    void Invoke(engine::Ref<engine::Object> spawned) const;

    engine::Event<engine::Ref<engine::Object>> Spawned;

private:
    engine::Callbacks<engine::Ref<engine::Object>> _onSpawned;
};

class IOnSpawnedWatcher {
public:
    virtual ~IOnSpawnedWatcher() = default;

    virtual void OnSpawned(engine::Ref<engine::Object> element) = 0;
};

/// Makes copies of templates, lists them in its container, and removes them again. Whether there is
/// room is for its caller to ask.
class Spawner : public engine::Component {
public:
    static void Describe(engine::Type<Spawner>& type);

    engine::Ref<engine::Object> Spawn(engine::Ref<engine::Object> source,
                                      const SpawnParameters& parameters);
    engine::Ref<engine::Object> Spawn(engine::Ref<engine::Object> source, engine::Vec3 position,
                                      engine::Quat rotation) {
        return Spawn(source, {position, rotation});
    }

    /// Removes every copy that it made.
    virtual void Clear();

    engine::Event<engine::Ref<engine::Object>>& Spawned() { return _callbacks.Spawned; }

    engine::Ref<engine::Transform> Parent;  ///< For copies whose parameters name none.
    engine::Ref<SpawnContainer> Container;

protected:
    void OnReset() override;

private:
    bool _usePool = false;
    SpawnCallbacks _callbacks;
};

}  // namespace combat
