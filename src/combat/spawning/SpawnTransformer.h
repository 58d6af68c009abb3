#pragma once

#include <optional>

#include "combat/spawning/Spawner.h"

namespace combat {

/// Each replaces the coordinates that are given and keeps the others.
class TransformPositionExtensions {
public:
    using Coordinate = std::optional<float>;

    static void ChangePosition(engine::Transform& transform, Coordinate x, Coordinate y,
                               Coordinate z);
    static void ChangeLocalPosition(engine::Transform& transform, Coordinate x, Coordinate y,
                                    Coordinate z);
};

/// While enabled, turns each new object of the Spawner beside it about the vertical, and places it
/// on its parent's x and z.
class SpawnTransformer : public engine::Component {
public:
    enum class Positioning {
        Random,  ///< From the minimum to one metre past the maximum.
        Start,
        Middle,  ///< The parent's origin, whatever the bounds.
        End,
    };

    enum class Rotating {
        Random,  ///< A whole number of steps; never the last one before the full turn.
        None,
        OneTurn,  ///< A quarter of a circle.
        OneCounterTurn,
        HalfTurn,
    };

    static void Describe(engine::Type<SpawnTransformer>& type);

    void Transform(engine::Ref<engine::Transform> target) const;

private:
    void OnCreate() override { _spawner = GetComponent<Spawner>(); }
    void OnEnable() override;
    void OnDisable() override;

    void OnSpawned(engine::Ref<engine::Object> spawned) { Transform(spawned->GetTransform()); }
    /// In degrees; none to leave the rotation alone.
    std::optional<float> PickAngle() const;
    /// The local x and z.
    engine::Vec2 PickPlace() const;

    Positioning _positioning = Positioning::Random;
    Rotating _rotating = Rotating::Random;
    int _rotationStep = 45;        ///< Degrees.
    engine::Vec2 _minTranslation;  ///< The local x and z.
    engine::Vec2 _maxTranslation;
    engine::Ref<Spawner> _spawner;
};

ENGINE_ENUM_NAMES(SpawnTransformer::Positioning, Random, Start, Middle, End)
ENGINE_ENUM_NAMES(SpawnTransformer::Rotating, Random, None, OneTurn, OneCounterTurn, HalfTurn)

}  // namespace combat
