/*
 * Drives one motion from its own clock. Each tick folds the elapsed time into a value, SetValue
 * has the motion type place the handle by it, and the clock then moves on by a physics step times
 * the speed. Before each placing, the handle is offered to the motion type, which may answer with
 * a value to start from.
 */
#include "kit/obstacles/TweenableEntity.h"

#include "combat/motion/MotionHandles.h"
#include "engine/time/Time.h"

namespace kit {

void TweenableEntity::Describe(engine::Type<TweenableEntity>& type) {
    type.Namespace("Durrow.Entities.Tweener.Core");
    type.Field("MotionType", &TweenableEntity::MotionType);
    type.Field("Handle", &TweenableEntity::Handle);
    type.Field("Speed", &TweenableEntity::Speed);
    type.Field("IsStarted", &TweenableEntity::IsStarted);
    type.Field("AutoLoopType", &TweenableEntity::AutoLoopType);
    type.Field("StartMoveFromThisPosition", &TweenableEntity::_startMoveFromThisPosition);
    type.Field("ElapsedTime", &TweenableEntity::ElapsedTime);
    type.Field("_value", &TweenableEntity::_value);
}

void TweenableEntity::SetValue(float value) {
    if (!MotionType) {
        throw std::logic_error("Тип передвижения не задан");
    }
    _value = engine::Clamp01(value);
    // This may replace the value just set, so the update below must read the member and not the
    // argument.
    ValidateAndFixData();
    MotionType->Update(_value);
}

void TweenableEntity::ValidateAndFixData() {
    if (const auto physical = Handle.As<combat::RigidbodyHandle>()) {
        ForbidDynamics(*physical->Body);
    }
    const std::optional<float> start =
        engine::Required(MotionType)
            .TakeUp(Handle, *this,
                    "Этот тип передвижение не умеет начинать движение с стартовой позиции");
    if (start) {
        // The clock moves along with the value. If the handle's pose gives 0.4, then with speed
        // 0.5 and a step of 0.02 s the next tick folds 0.41 instead of jumping back to the start.
        ElapsedTime = _value = *start;
    }
}

void TweenableEntity::InvokeUpdate() {
    if (!IsStarted) {
        return;
    }
    if (const std::optional<float> value = FoldTime(ElapsedTime, AutoLoopType)) {
        SetValue(*value);
    }
    // Added after placing, so that the first tick shows the time it started with.
    ElapsedTime += engine::Time::FixedStep() * Speed;
}

void TweenableEntity::DrawGizmos() const {
    if (MotionType && Handle) {
        MotionType->DrawGizmos(*Handle);
    }
}

}  // namespace kit
