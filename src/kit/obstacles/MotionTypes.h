#pragma once

#include "combat/motion/MotionHandleBase.h"
#include "kit/obstacles/Motion.h"
#include "kit/obstacles/PathProviders.h"

namespace kit {

/// How a TweenableEntity's value places its handle.
class MotionTypeBase : public Motion<combat::MotionHandleBase> {};

class LerpMovement : public MotionTypeBase, public Slide {
public:
    static void Describe(engine::Type<LerpMovement>& type);

    void Update(float normalValue) override;
    void DrawGizmos(const combat::MotionHandleBase& handle) const override;

private:
    void OnInit(const IMovable& /*target*/) override { StartAt(Handle().Position()); }
};

/// Jumps to the nearest of a path's points, with nothing in between. An empty path moves nothing.
class PathMovement : public MotionTypeBase {
public:
    static void Describe(engine::Type<PathMovement>& type);

    void Update(float normalValue) override;

private:
    void OnInit(const IMovable& /*target*/) override { _pathProvider->Prepare(); }

    engine::Ref<PathProvider> _pathProvider;
};

class SimpleRotation : public MotionTypeBase, public Turn {
public:
    static void Describe(engine::Type<SimpleRotation>& type);

    void Update(float normalValue) override { Handle().SetRotation(RotationAt(normalValue)); }

private:
    void OnInit(const IMovable& target) override;
};

}  // namespace kit
