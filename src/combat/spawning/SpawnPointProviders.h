#pragma once

#include <vector>

#include "combat/spawning/SpawnParameters.h"
#include "engine/render/Camera.h"

namespace combat {

// A provider that was given no point throws.

class SingleSpawnPointProvider final : public SpawnParameterProvider {
public:
    static void Describe(engine::Type<SingleSpawnPointProvider>& type);

    SpawnParameters GetParameters() override;

private:
    engine::Ref<engine::Transform> _spawnPoint;
};

/// Takes its points in turn, round and round.
class SerialSpawnPointProvider final : public SpawnParameterProvider {
public:
    static void Describe(engine::Type<SerialSpawnPointProvider>& type);

    SpawnParameters GetParameters() override;

private:
    std::vector<engine::Ref<engine::Transform>> _points;
    int _lastIndex = -1;
};

/// The same with the children that the preset has at that moment.
class PresetSpawnPointProvider final : public SpawnParameterProvider {
public:
    static void Describe(engine::Type<PresetSpawnPointProvider>& type);

    SpawnParameters GetParameters() override;

    engine::Ref<engine::Transform> Preset;

private:
    int _lastIndex = -1;
};

/// In degrees.
struct EulerAnglesLimits {
    static void Describe(engine::Type<EulerAnglesLimits>& type);

    float X = 0.0f;
    float Y = 0.0f;
    float Z = 0.0f;
};

/// A random one of its points, with a random rotation between the limits.
class RandomSpawnPointProvider final : public SpawnParameterProvider {
public:
    static void Describe(engine::Type<RandomSpawnPointProvider>& type);

    SpawnParameters GetParameters() override;

private:
    std::vector<engine::Ref<engine::Transform>> _points;
    int _maxSearchesCount = 10;  ///< Nothing reads it.
    EulerAnglesLimits _minAngles;
    EulerAnglesLimits _maxAngles;
};

/// The first point that has no child. The new object becomes its child, and so takes it.
class FreePointProvider final : public SpawnParameterProvider {
public:
    struct Container {
        bool Free() const { return Point->ChildCount() == 0; }

        engine::Ref<engine::Transform> Point;
    };

    static void Describe(engine::Type<FreePointProvider>& type);

    std::optional<SpawnParameters> TryGetParameters() override;
    /// Throws when no point is free.
    SpawnParameters GetParameters() override { return TryGetParameters().value(); }

    /// Rebuilds Containers from the points.
    void Reset();

    std::vector<Container> Containers;

private:
    std::vector<engine::Ref<engine::Transform>> _points;
};

/// Straight above or below the root, at the height of the top edge of the camera's near clip plane.
class TopScreenSpawnPointProvider final : public SpawnParameterProvider {
public:
    static void Describe(engine::Type<TopScreenSpawnPointProvider>& type);

    SpawnParameters GetParameters() override;

private:
    engine::Ref<engine::Transform> _root;
    engine::Ref<engine::Camera> _camera;
    float _offset = 0.0f;  ///< Metres below that edge.
};

}  // namespace combat
