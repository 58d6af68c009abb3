#pragma once

#include "engine/scene/Transform.h"

namespace engine {

/// Keeps the used copies of each template, switched off, and hands them out again.
///
/// A copy that is reused gets OnEnable but no second OnCreate or OnStart, and keeps all its state
/// except its pose and scale. Waiting copies are destroyed with their scene.
class TemplatePool {
public:
    /// An active copy at that world pose: one that was returned, or else a new one.
    static Ref<Object> Spawn(Ref<Object> source, Vec3 position, Quat rotation,
                             Ref<Transform> parent = nullptr);

    /// Takes a copy out of play: at once, or after `delay` seconds of game time. Of several
    /// returns the first that falls due counts, so none can hit the copy's next use. An object that
    /// the pool did not make is destroyed instead; nothing happens for a dead Ref.
    static void Return(Ref<Object> copy, float delay = 0.0f);
};

}  // namespace engine
