#pragma once

#include "engine/scene/Transform.h"

namespace combat {

/// Where the game makes objects from templates and removes them again.
///
/// A copy is active, placed and parented when the call returns. One from Spawn goes through
/// Destroy, one from SpawnFromPool through ReturnToPool. Delays are seconds of game time.
class SceneObject {
public:
    static constexpr engine::Vec3 DefaultPosition = engine::kZero;
    static constexpr engine::Quat DefaultRotation = engine::kNoRotation;

    /// At the world's origin, wherever the parent is.
    static engine::Ref<engine::Object> Spawn(engine::Ref<engine::Object> source,
                                             engine::Ref<engine::Transform> parent);
    static engine::Ref<engine::Object> Spawn(engine::Ref<engine::Object> source,
                                             engine::Vec3 position, engine::Quat rotation,
                                             engine::Ref<engine::Transform> parent = nullptr);
    static engine::Ref<engine::Object> SpawnFromPool(
        engine::Ref<engine::Object> source, engine::Vec3 position, engine::Quat rotation,
        engine::Ref<engine::Transform> parent = nullptr);

    static void Destroy(engine::Ref<engine::Object> object, float delay = 0.0f);
    /// With no delay the copy is back at once, and a return that was pending for it is dropped.
    static void ReturnToPool(engine::Ref<engine::Object> object, float delay = 0.0f);
};

}  // namespace combat
