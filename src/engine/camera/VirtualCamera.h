#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/camera/CameraExtension.h"
#include "engine/scene/Transform.h"

namespace engine {

/// A point of view that a CameraDirector can show. It draws nothing itself.
///
/// It looks from where its transform is, unless a body beside it (FollowBody, FramingBody) takes it
/// after the follow target, or it has a target to look at. Then it moves its own transform. While a
/// target is unset or destroyed, the camera stays as it is.
class VirtualCamera : public Component {
public:
    static void Describe(Type<VirtualCamera>& type);

    /// The enabled camera with the highest is shown; of equals, the one enabled or raised last.
    int Priority() const { return _priority; }
    void SetPriority(int priority);

    Ref<Transform> Follow() const { return _follow; }
    void SetFollow(Ref<Transform> target) { _follow = target; }
    Ref<Transform> LookAt() const { return _lookAt; }
    void SetLookAt(Ref<Transform> target) { _lookAt = target; }

    /// Vertical, in degrees.
    float FieldOfView() const { return _fieldOfView; }
    void SetFieldOfView(float degrees) { _fieldOfView = degrees; }

    /// The pose for this frame, computed at the first call in it.
    const CameraPose& Compute();
    /// False during the first computation since it was enabled, when damping has nothing to go
    /// from.
    bool HasHistory() const { return _hasHistory; }

    /// Seconds of a blend to this camera, in place of the usual ones.
    std::optional<float> BlendIn() const { return _blendIn; }

    /// Computes every enabled camera, and gives the one to show.
    static Ref<VirtualCamera> ComputeAll();

protected:
    /// What the stages start from.
    virtual CameraPose StartingPose();

private:
    static constexpr std::int64_t kNever = -2;

    void OnEnable() override;
    void OnDisable() override;

    void RunStage(CameraStage stage, CameraPose& pose);
    void Aim(CameraPose& pose);
    /// Whether a StateDrivenCamera above it decides when it is shown.
    bool IsDriven() const;

    int _priority = 10;
    Ref<Transform> _follow;
    Ref<Transform> _lookAt;
    Vec3 _lookOffset;           ///< From the look-at target, along the world's axes.
    float _lookDamping = 0.0f;  ///< Seconds to all but finish a turn.
    float _fieldOfView = 60.0f;
    std::optional<float> _blendIn;

    CameraPose _pose;
    Quat _aim;
    std::int64_t _computedFrame = kNever;
    bool _hasHistory = false;
};

}  // namespace engine
