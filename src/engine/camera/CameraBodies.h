#pragma once

#include "engine/camera/CameraExtension.h"

namespace engine {

/// Moves the virtual camera beside it after that camera's follow target.
class CameraBody : public CameraExtension {
public:
    static void Describe(Type<CameraBody>& type);

    /// Says that `target` has jumped by `offset`. If it is the follow target, the camera makes the
    /// same jump, undamped.
    void NotifyTargetWarped(Ref<Transform> target, Vec3 offset);

private:
    /// Where the camera would be with no damping.
    virtual Vec3 Goal(const Transform& target, const CameraPose& pose) const = 0;

    void OnStage(const VirtualCamera& camera, CameraStage stage, CameraPose& pose) final;

    Vec3 _damping;   ///< Seconds to all but catch up, along each of the camera's axes.
    Vec3 _position;  ///< Its own, since a moving parent drags the transform along.
    bool _placed = false;
};

/// Keeps an offset from the target.
class FollowBody : public CameraBody {
public:
    static void Describe(Type<FollowBody>& type);

private:
    Vec3 Goal(const Transform& target, const CameraPose& pose) const override;

    Vec3 _offset;
    bool _turnsWithTarget = true;  ///< Whether the offset turns with the target's heading.
};

/// Keeps the target at one place in the picture, without turning the camera.
class FramingBody : public CameraBody {
public:
    static void Describe(Type<FramingBody>& type);

private:
    Vec3 Goal(const Transform& target, const CameraPose& pose) const override;

    Vec3 _targetOffset;       ///< The point that is framed, in the target's axes.
    float _distance = 10.0f;  ///< Along the line of sight.
    Vec2 _screenOffset;       ///< From the middle of the picture, in heights of the picture.
};

}  // namespace engine
