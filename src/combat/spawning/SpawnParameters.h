#pragma once

#include <optional>

#include "engine/scene/Transform.h"

namespace combat {

/// Where a new object goes, in the world.
struct SpawnParameters {
    engine::Vec3 Position;
    engine::Quat Rotation;
    engine::Ref<engine::Transform> Parent;  ///< Unset for the spawner's.
};

/// Answers each attempt to spawn with a place.
class SpawnParameterProvider : public engine::Record {
public:
    /// None when there is no place left, which ends the spawning.
    virtual std::optional<SpawnParameters> TryGetParameters() { return GetParameters(); }
    virtual SpawnParameters GetParameters() = 0;
};

}  // namespace combat
