/*
 * Places a virtual camera in its Body stage. The subclass's Goal gives the undamped position, and
 * OnStage shrinks the camera's lag behind it, keeping the result for the next frame.
 */
#include "engine/camera/CameraBodies.h"

#include "engine/camera/Damping.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/time/Time.h"

namespace engine {

void CameraBody::Describe(Type<CameraBody>& type) {
    type.Field("damping", &CameraBody::_damping);
}

void CameraBody::NotifyTargetWarped(Ref<Transform> target, Vec3 offset) {
    if (target && GetComponent<VirtualCamera>()->Follow() == target) {
        // Shifting the stored position along with the target leaves the lag as it was.
        _position += offset;
        GetTransform().Translate(offset, Space::World);
    }
}

void CameraBody::OnStage(const VirtualCamera& camera, CameraStage stage, CameraPose& pose) {
    if (stage != CameraStage::Body) {
        return;
    }
    if (const Ref<Transform> target = camera.Follow()) {
        const Vec3 goal = Goal(*target, pose);
        // The lag is turned into the camera's own axes so that each can have its own damping. On a
        // first placement or without history it is zero, and the camera lands on the goal.
        Vec3 lag = _placed && camera.HasHistory()
                       ? glm::conjugate(pose.rotation) * (_position - goal)
                       : kZero;
        for (int axis = 0; axis < 3; ++axis) {
            // A share of 0.25 cuts a lag of 4 to 3.
            lag[axis] *= 1.0f - DampedShare(_damping[axis], Time::Delta());
        }
        pose.position = goal + pose.rotation * lag;
        _placed = true;
    }
    _position = pose.position;
}

void FollowBody::Describe(Type<FollowBody>& type) {
    type.Extends<CameraBody>();
    type.Field("offset", &FollowBody::_offset);
    type.Field("turnsWithTarget", &FollowBody::_turnsWithTarget);
}

Vec3 FollowBody::Goal(const Transform& target, const CameraPose& /*pose*/) const {
    // Flattened onto the ground plane, so the target's pitch does not tilt the offset.
    const Quat heading =
        _turnsWithTarget ? LookRotation(ProjectOnPlane(target.Forward(), kUp)) : kNoRotation;
    return target.Position() + heading * _offset;
}

void FramingBody::Describe(Type<FramingBody>& type) {
    type.Extends<CameraBody>();
    type.Field("targetOffset", &FramingBody::_targetOffset);
    type.Field("distance", &FramingBody::_distance);
    type.Field("screenOffset", &FramingBody::_screenOffset);
}

Vec3 FramingBody::Goal(const Transform& target, const CameraPose& pose) const {
    // The picture's height at the target's distance: 90 degrees at 10 units give 20, so a screen
    // offset of 0.25 is 5 units.
    const float pictureHeight =
        2.0f * _distance * std::tan(pose.fieldOfView * kDegreesToRadians / 2.0f);
    const Vec3 framed = target.Position() + target.DirectionToWorld(_targetOffset);
    return framed - pose.rotation * Vec3(_screenOffset * pictureHeight, _distance);
}

}  // namespace engine
