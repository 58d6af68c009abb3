/*
 * Actions that destroy, switch, spawn, move or animate objects. Each Describe extends ActionBase
 * and ties the fields to the names that data uses for them, so renaming a string there cuts off
 * data written with the old name.
 */
#include "foundation/actions/ObjectActions.h"

#include "engine/core/Random.h"
#include "engine/scene/Instantiate.h"

namespace foundation {

void DestroyObjectAction::Describe(engine::Type<DestroyObjectAction>& type) {
    type.Extends<ActionBase>();
    type.Field("_object", &DestroyObjectAction::_object);
}

void DestroyObjectsAction::Describe(engine::Type<DestroyObjectsAction>& type) {
    type.Extends<ActionBase>();
    type.Field("_objects", &DestroyObjectsAction::_objects);
}

void DestroyObjectsAction::Fire() {
    for (const engine::Ref<engine::Object>& object : _objects) {
        engine::Destroy(object);
    }
}

void SetActiveAction::Describe(engine::Type<SetActiveAction>& type) {
    type.Extends<ActionBase>();
    type.Field("_object", &SetActiveAction::_object);
    type.Field("_value", &SetActiveAction::_value);
}

void SpawnObjectAction::Describe(engine::Type<SpawnObjectAction>& type) {
    type.Extends<ActionBase>();
    type.Field("_template", &SpawnObjectAction::_template);
    type.Field("_attachToSelf", &SpawnObjectAction::_attachToSelf);
    type.Field("IsTemporary", &SpawnObjectAction::IsTemporary);
    type.Field("TemporaryLifespan", &SpawnObjectAction::TemporaryLifespan);
}

void SpawnObjectAction::Fire() {
    engine::Transform& here = GetTransform();
    // The copy starts with this object's position and rotation, whether or not it is attached
    // afterwards.
    const auto spawned = engine::Instantiate(_template, here.Position(), here.Rotation());
    if (IsTemporary) {
        // The lifespan is passed as a delay, so the copy is still there to be attached below.
        engine::Destroy(spawned, TemporaryLifespan);
    }
    if (_attachToSelf) {
        spawned->GetTransform().SetParent(here);
    }
}

void RandomPositionAction::Describe(engine::Type<RandomPositionAction>& type) {
    type.Extends<ActionBase>();
    type.Field("_target", &RandomPositionAction::_target);
    type.Field("_positionMin", &RandomPositionAction::_positionMin);
    type.Field("_positionMax", &RandomPositionAction::_positionMax);
}

// Draws each axis on its own, so the results fill the box between the two corners. Equal bounds
// pin an axis: from (-1, 0, 2) to (1, 0, 2) only x varies. The position is local, so the box is
// measured from the target's parent, if it has one.
void RandomPositionAction::Fire() {
    engine::Vec3 position;
    for (int axis = 0; axis < position.length(); ++axis) {
        position[axis] = engine::Random().Range(_positionMin[axis], _positionMax[axis]);
    }
    // Not for a target that was set and has been destroyed since: that is an error.
    const bool movesItself = _target == engine::Ref<engine::Object>();
    (movesItself ? GetObject() : *_target).GetTransform().SetLocalPosition(position);
}

void QueueAnimationAction::Describe(engine::Type<QueueAnimationAction>& type) {
    type.Extends<ActionBase>();
    type.Field("_animation", &QueueAnimationAction::_animation);
    type.Field("_animationName", &QueueAnimationAction::_animationName);
}

}  // namespace foundation
