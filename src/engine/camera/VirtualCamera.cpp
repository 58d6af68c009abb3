/*
 * Computes each enabled camera at most once a frame and picks the one to show. Compute takes a
 * starting pose, lets the extensions place it, turns it to the look-at target, lets them adjust
 * that, writes the transform and only then adds noise. The enabled cameras stand in a shared list
 * whose order settles ties, so enabling or raising a camera puts it at the end.
 */
#include "engine/camera/VirtualCamera.h"

#include "engine/camera/Damping.h"
#include "engine/camera/StateDrivenCamera.h"
#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "engine/time/Time.h"

namespace engine {

namespace {

/// The enabled ones; the later wins a tie.
Global<std::vector<Ref<VirtualCamera>>> cameras;

/// By index, since an extension is the game's code and may add a component.
template <class Visit>
void ForEachExtension(const Object& object, Visit visit) {
    for (std::size_t index = 0; index < object.Components().size(); ++index) {
        auto* extension = dynamic_cast<CameraExtension*>(object.Components()[index]);
        if (extension != nullptr && extension->IsEnabled()) {
            visit(*extension);
        }
    }
}

}  // namespace

void VirtualCamera::Describe(Type<VirtualCamera>& type) {
    type.Field("priority", &VirtualCamera::_priority);
    type.Field("follow", &VirtualCamera::_follow);
    type.Field("lookAt", &VirtualCamera::_lookAt);
    type.Field("lookOffset", &VirtualCamera::_lookOffset);
    type.Field("lookDamping", &VirtualCamera::_lookDamping);
    type.Field("fieldOfView", &VirtualCamera::_fieldOfView);
    type.Field("blendIn", &VirtualCamera::_blendIn);
    type.Operation("SetPriority", &VirtualCamera::SetPriority);
    type.Operation("SetFollow", &VirtualCamera::SetFollow);
    type.Operation("SetLookAt", &VirtualCamera::SetLookAt);
    type.Operation("SetFieldOfView", &VirtualCamera::SetFieldOfView);
}

void VirtualCamera::SetPriority(int priority) {
    // The erase finds nothing for a disabled camera, which must not enter the list here. A camera
    // raised from 10 to 20 lands behind the others at 20 and so wins the tie; one that is lowered
    // keeps its place.
    if (priority > _priority && std::erase(*cameras, Ref(this)) > 0) {
        cameras->push_back(this);
    }
    _priority = priority;
}

const CameraPose& VirtualCamera::Compute() {
    const std::int64_t frame = Time::FrameCount();
    if (_computedFrame == frame) {
        return _pose;
    }
    // The exchange marks this frame as computed and yields the one before: 41 at frame 42 means
    // history, 40 means a gap and none. kNever is -2, so it does not pass for the previous frame
    // even at frame 0.
    _hasHistory = std::exchange(_computedFrame, frame) == frame - 1;

    Transform& transform = GetTransform();
    CameraPose pose = StartingPose();
    const CameraPose start = pose;
    RunStage(CameraStage::Body, pose);
    Aim(pose);
    RunStage(CameraStage::Aim, pose);
    // Written only when changed: rounding would slowly shift a camera that rides on its parent.
    if (pose.position != start.position) {
        transform.SetPosition(pose.position);
    }
    if (pose.rotation != start.rotation) {
        transform.SetRotation(pose.rotation);
    }
    // Comes after the transform is written; otherwise the shake would be part of the next frame's
    // starting pose and add up.
    RunStage(CameraStage::Noise, pose);
    _pose = pose;
    return _pose;
}

Ref<VirtualCamera> VirtualCamera::ComputeAll() {
    Ref<VirtualCamera> best;
    for (std::size_t index = 0; index < cameras->size(); ++index) {
        VirtualCamera& camera = *(*cameras)[index];
        Guarded(&camera, [&camera] { camera.Compute(); });
        // Driven cameras are computed like the others but cannot win, since their
        // StateDrivenCamera shows them.
        if ((!best || camera._priority >= best->_priority) && !camera.IsDriven()) {
            best = camera;
        }
    }
    return best;
}

CameraPose VirtualCamera::StartingPose() {
    return {GetTransform().Position(), GetTransform().Rotation(), _fieldOfView};
}

void VirtualCamera::OnEnable() {
    _computedFrame = kNever;
    cameras->push_back(this);
}

void VirtualCamera::OnDisable() {
    std::erase(*cameras, Ref(this));
}

void VirtualCamera::RunStage(CameraStage stage, CameraPose& pose) {
    ForEachExtension(GetObject(), [&](CameraExtension& each) { each.OnStage(*this, stage, pose); });
    ForEachExtension(GetObject(), [&](CameraExtension& each) { each.OnStageDone(stage, pose); });
}

void VirtualCamera::Aim(CameraPose& pose) {
    const Vec3 sight =
        _lookAt ? Normalized(_lookAt->Position() + _lookOffset - pose.position) : kZero;
    if (sight != kZero) {
        // The turn goes on from _aim, which holds neither the noise nor what extensions changed
        // after aiming. With a damping of 1 second and a delta of 0.5, the share is 1 - 0.01^0.5 =
        // 0.9. Without history it snaps to the target.
        const float share = _hasHistory ? DampedShare(_lookDamping, Time::Delta()) : 1.0f;
        pose.rotation = Slerp(_aim, LookRotation(sight), share);
    }
    // Kept without a target too, so that a damped turn to a new one starts from the present
    // rotation.
    _aim = pose.rotation;
}

bool VirtualCamera::IsDriven() const {
    // The search begins at the parent, so that a StateDrivenCamera does not count as driven by
    // itself.
    const Ref<Transform> parent = GetTransform().Parent();
    return parent && parent->GetComponentInParent<StateDrivenCamera>();
}

}  // namespace engine
