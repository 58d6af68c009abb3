#pragma once

#include <string>
#include <vector>

#include "engine/animation/AnimationPlayer.h"
#include "foundation/actions/ActionBase.h"

namespace foundation {

class DestroyObjectAction : public ActionBase {
public:
    static void Describe(engine::Type<DestroyObjectAction>& type);
    void Fire() override { engine::Destroy(_object); }

private:
    engine::Ref<engine::Object> _object;
};

class DestroyObjectsAction : public ActionBase {
public:
    static void Describe(engine::Type<DestroyObjectsAction>& type);
    void Fire() override;

private:
    std::vector<engine::Ref<engine::Object>> _objects;
};

class SetActiveAction : public ActionBase {
public:
    static void Describe(engine::Type<SetActiveAction>& type);
    void Fire() override { _object->SetActive(_value); }

private:
    engine::Ref<engine::Object> _object;
    bool _value = false;
};

/// Copies a template to where this object is.
class SpawnObjectAction : public ActionBase {
public:
    static void Describe(engine::Type<SpawnObjectAction>& type);
    void Fire() override;

    bool IsTemporary = false;
    float TemporaryLifespan = 0.0f;  ///< Seconds of game time.

private:
    engine::Ref<engine::Object> _template;
    bool _attachToSelf = false;
};

/// Puts an object at a random local position within a box.
class RandomPositionAction : public ActionBase {
public:
    static void Describe(engine::Type<RandomPositionAction>& type);
    void Fire() override;

private:
    engine::Ref<engine::Object> _target;  ///< This object when unset.
    engine::Vec3 _positionMin;
    engine::Vec3 _positionMax = engine::kOne;
};

/// Fades to a clip once those that are playing are complete.
class QueueAnimationAction : public ActionBase {
public:
    static void Describe(engine::Type<QueueAnimationAction>& type);
    void Fire() override { _animation->CrossFadeQueued(_animationName); }

private:
    engine::Ref<engine::AnimationPlayer> _animation;
    std::string _animationName;
};

}  // namespace foundation
