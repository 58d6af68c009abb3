#pragma once

#include <memory>

#include "kit/obstacles/MotionTypes.h"

namespace kit {

/// One driven motion: it keeps its own time, and has its motion type place its handle by it.
class TweenableEntity : public IMovable {
public:
    static void Describe(engine::Type<TweenableEntity>& type);

    bool StartMoveFromThisPosition() const override { return _startMoveFromThisPosition; }
    void SetStartMoveFromThisPosition(bool fromHere) { _startMoveFromThisPosition = fromHere; }

    float Value() const { return _value; }
    /// Clamps to 0..1 and places the handle. Throws without a motion type.
    void SetValue(float value);
    /// Makes the handle's body kinematic and hands the handle to the motion type.
    void ValidateAndFixData();

    void Start() { IsStarted = true; }
    void Stop() { IsStarted = false; }
    /// One tick. It lasts a physics step even when it comes with each frame.
    void InvokeUpdate();

    void DrawGizmos() const;

    std::shared_ptr<MotionTypeBase> MotionType;
    engine::Ref<combat::MotionHandleBase> Handle;
    float Speed = 0.0f;  ///< Units of elapsed time a second.
    bool IsStarted = false;
    AutoModeLoopType AutoLoopType = AutoModeLoopType::PingPong;
    float ElapsedTime = 0.0f;

private:
    bool _startMoveFromThisPosition = true;
    float _value = 0.0f;
};

}  // namespace kit
