/*
 * Turns and places the objects a Spawner makes. OnEnable adds OnSpawned to the Spawner's event, so
 * each copy passes through Transform while it is still inside Spawner::Spawn. PickAngle and
 * PickPlace only compute values from the settings, and Transform applies them to the target.
 */
#include "combat/spawning/SpawnTransformer.h"

#include <stdexcept>

#include "engine/core/Random.h"

namespace combat {

void TransformPositionExtensions::ChangePosition(engine::Transform& transform, Coordinate x,
                                                 Coordinate y, Coordinate z) {
    // Reads the position once and fills the gaps from it. From (1, 2, 3), giving x = 5 and z = 0
    // but no y yields (5, 2, 0): a given zero counts as a value.
    const engine::Vec3 old = transform.Position();
    transform.SetPosition({x.value_or(old.x), y.value_or(old.y), z.value_or(old.z)});
}

void TransformPositionExtensions::ChangeLocalPosition(engine::Transform& transform, Coordinate x,
                                                      Coordinate y, Coordinate z) {
    const engine::Vec3 old = transform.LocalPosition();
    transform.SetLocalPosition({x.value_or(old.x), y.value_or(old.y), z.value_or(old.z)});
}

void SpawnTransformer::Describe(engine::Type<SpawnTransformer>& type) {
    type.Namespace("Grannet.Spawning.Extensions");
    type.Field("_positioning", &SpawnTransformer::_positioning);
    type.Field("_rotating", &SpawnTransformer::_rotating);
    type.Field("_rotationStep", &SpawnTransformer::_rotationStep);
    type.Field("_minTranslation", &SpawnTransformer::_minTranslation);
    type.Field("_maxTranslation", &SpawnTransformer::_maxTranslation);
    type.Operation("Transform", &SpawnTransformer::Transform);
}

// The rotation is set in world space and replaces the one the copy was spawned with, while the
// place is local to the parent. PickAngle runs first, so when it throws the target is still
// unchanged.
void SpawnTransformer::Transform(engine::Ref<engine::Transform> target) const {
    if (const std::optional<float> angle = PickAngle()) {
        target->SetRotation(engine::AngleAxis(*angle, engine::kUp));
    }
    const engine::Vec2 place = PickPlace();
    // Vec2 has no z, so its y carries the local z here. The empty middle argument keeps the
    // target's height.
    TransformPositionExtensions::ChangeLocalPosition(*target, place.x, std::nullopt, place.y);
}

void SpawnTransformer::OnEnable() {
    _spawner->Spawned().Add({this, &SpawnTransformer::OnSpawned});
}

// Removes the same object and method pair that OnEnable added; without this, a disabled component
// would go on moving new copies.
void SpawnTransformer::OnDisable() {
    if (_spawner) {
        _spawner->Spawned().Remove({this, &SpawnTransformer::OnSpawned});
    }
}

std::optional<float> SpawnTransformer::PickAngle() const {
    switch (_rotating) {
        case Rotating::Random:
            // Must come before the division below: a step of 0 would divide by zero, and a step of
            // 400 would give a quotient of 0 and an upper bound of -1.
            if (_rotationStep < 1 || _rotationStep > 360) {
                throw std::out_of_range("_rotationStep must be from 1 to 360");
            }
            return engine::Random().Range(0, 360 / _rotationStep - 1) * _rotationStep;
        case Rotating::OneTurn:
            return 90.0f;
        case Rotating::OneCounterTurn:
            return -90.0f;
        case Rotating::HalfTurn:
            return 180.0f;
        case Rotating::None:
            break;
    }
    return std::nullopt;
}

engine::Vec2 SpawnTransformer::PickPlace() const {
    switch (_positioning) {
        case Positioning::Random: {
            const float x = engine::Random().Range(_minTranslation.x, _maxTranslation.x + 1.0f);
            const float z = engine::Random().Range(_minTranslation.y, _maxTranslation.y + 1.0f);
            return {x, z};
        }
        case Positioning::Start:
            return _minTranslation;
        case Positioning::End:
            return _maxTranslation;
        case Positioning::Middle:
            break;
    }
    return {0.0f, 0.0f};
}

}  // namespace combat
