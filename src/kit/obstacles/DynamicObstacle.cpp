/*
 * Drives a kinematic body from a value between 0 and 1. In automatic mode each physics step folds
 * the running time into that range and passes it to SetValue, which prepares the body and lets the
 * motion type place it. Calling SetValue by hand takes the same path, so both modes share the
 * checks and the starting value.
 */
#include "kit/obstacles/DynamicObstacle.h"

#include "engine/time/Time.h"

namespace kit {

namespace {

constexpr std::string_view kNamespace = "Misc.Entities.DynamicObstacles";

}  // namespace

void Moving::Describe(engine::Type<Moving>& type) {
    type.Namespace(kNamespace);
    type.Field("_min", &Moving::_min);
    type.Field("_max", &Moving::_max);
}

void Moving::Update(float normalValue) {
    // There is no position when the range has no length, and the body then stays where it is.
    if (const std::optional<engine::Vec3> position = PositionAt(normalValue)) {
        Handle().MovePosition(*position);
    }
}

void Rotating::Describe(engine::Type<Rotating>& type) {
    type.Namespace(kNamespace);
    type.Field("_axis", &Rotating::_axis);
}

void Rotating::OnInit(const IMovable& target) {
    // Unlike Moving, which always takes the body's position as its start, this takes the rotation
    // only if the owner asks to start from there.
    if (target.StartMoveFromThisPosition()) {
        StartAt(Handle().Rotation());
    }
}

void DynamicObstacle::Describe(engine::Type<DynamicObstacle>& type) {
    type.Namespace(kNamespace);
    type.Field("_movingType", &DynamicObstacle::MovingType);
    type.Field("_speed", &DynamicObstacle::_speed);
    type.Field("_autoMove", &DynamicObstacle::_autoMove);
    type.Field("_autoLoopType", &DynamicObstacle::AutoLoopType);
    type.Field("StartMoveFromThisPosition", &DynamicObstacle::_startMoveFromThisPosition);
    type.Field("Handler", &DynamicObstacle::Handler);
    type.Operation("SetValue", &DynamicObstacle::SetValue);
    type.Operation("SetSpeed", &DynamicObstacle::SetSpeed);
    type.Operation("SetStartMoveFromThisPosition", &DynamicObstacle::SetStartMoveFromThisPosition);
    type.Operation("ValidateAndFixData", &DynamicObstacle::ValidateAndFixData);
}

void DynamicObstacle::SetValue(float value) {
    // Checked before anything changes, so a throw leaves the value as it was.
    if (!MovingType) {
        throw std::logic_error("тип передвижения не задан");
    }
    _value = engine::Clamp01(value);
    // Must come before Update, which moves the body handed over here. It may also replace the
    // value just set: if the motion type reports a start of 0.3, SetValue(0.8) places the body at
    // 0.3.
    ValidateAndFixData();
    MovingType->Update(_value);
}

void DynamicObstacle::ValidateAndFixData() {
    ForbidDynamics(*Handler);
    const std::optional<float> start =
        engine::Required(MovingType)
            .TakeUp(Handler, *this,
                    "этот тип передвижение не умеет начинать движение с стартовой позиции");
    if (start) {
        // The time is set too, so that automatic movement carries on from the start instead of
        // jumping back.
        _time = _value = *start;
    }
}

void DynamicObstacle::OnPhysicsStep() {
    if (!_autoMove) {
        return;
    }
    // A loop type that yields no value leaves the body still, though the time runs on.
    if (const std::optional<float> value = FoldTime(_time, AutoLoopType)) {
        SetValue(*value);
    }
    // Advanced last, so that a start taken up within SetValue is built upon, not overwritten. At a
    // speed of 0.5 and a step of 0.02 this adds 0.01.
    _time += engine::Time::FixedStep() * _speed;
}

void DynamicObstacle::OnDrawGizmosSelected() {
    // Either may still be unset when the gizmos are drawn, and the body is dereferenced.
    if (MovingType && Handler) {
        MovingType->DrawGizmos(*Handler);
    }
}

}  // namespace kit
