#pragma once

#include "engine/scene/Transform.h"

namespace combat {

class IPositionProvider {
public:
    virtual ~IPositionProvider() = default;

    virtual engine::Vec3 Position() const = 0;
    virtual void SetPosition(engine::Vec3 position) = 0;
};

class ILocalPositionProvider {
public:
    virtual ~ILocalPositionProvider() = default;

    virtual engine::Vec3 LocalPosition() const = 0;
    virtual void SetLocalPosition(engine::Vec3 position) = 0;
};

class IRotationProvider {
public:
    virtual ~IRotationProvider() = default;

    virtual engine::Quat Rotation() const = 0;
    virtual void SetRotation(engine::Quat rotation) = 0;
};

class IMotionHandle : public IPositionProvider,
                      public ILocalPositionProvider,
                      public IRotationProvider {};

/// What a controller or a tween moves, seen as a position and a rotation in the world.
class MotionHandleBase : public engine::Component, public IMotionHandle {
public:
    static void Describe(engine::Type<MotionHandleBase>& type);

    // These go to the transform, whatever the kind of handle.
    engine::Vec3 LocalPosition() const final { return GetTransform().LocalPosition(); }
    void SetLocalPosition(engine::Vec3 position) final;
    /// With a pitch and a yaw in degrees.
    void SetPosition(engine::Vec3 position, float rotationX, float rotationY);
    using IPositionProvider::SetPosition;
};

}  // namespace combat
