/*
 * Turns a motion handle toward a target direction, seen from above, by a capped angle in each
 * physics step. The setter only stores the direction and the next step reads it, so it may be set
 * at any rate. The handle is fetched once on creation, and each turn starts from the rotation it
 * has at that moment.
 */
#include "combat/motion/SmoothLookAtTarget.h"

#include "engine/core/Log.h"
#include "engine/time/Time.h"
#include "foundation/math/Vector3Extensions.h"

namespace combat {
namespace {

// Not 360: every RotateSpeed in the data is tuned to this.
constexpr float kDegreesPerSecond = 365.0f;

}  // namespace

void SmoothLookAtTarget::Describe(engine::Type<SmoothLookAtTarget>& type) {
    type.Namespace("Orvandel.Modules.Motion.Runtime.Looking");
    type.Extends<LookingAt>();
    type.Field("RotateSpeed", &SmoothLookAtTarget::RotateSpeed);
}

void SmoothLookAtTarget::OnCreate() {
    _handle = GetComponent<MotionHandleBase>();
}

void SmoothLookAtTarget::OnPhysicsStep() {
    const engine::Vec3 heading =
        engine::Normalized(foundation::Vector3Extensions::TopDown(_targetDirection));
    // A direction straight up or down flattens to zero, and LookRotation needs a real heading.
    if (heading == engine::kZero) {
        return;
    }
    // The cap in degrees: a RotateSpeed of 2 and a step of 0.02 s give 2 * 0.02 * 365 = 14.6.
    const float maxAngle = RotateSpeed * engine::Time::Delta() * kDegreesPerSecond;
    const engine::Quat turned =
        engine::RotateTowards(_handle->Rotation(), engine::LookRotation(heading), maxAngle);
    if (GetObject().HasTag("Player")) {
        engine::Log::Info("Rotate: ({:.5f}, {:.5f}, {:.5f}, {:.5f})", turned.x, turned.y, turned.z,
                          turned.w);
        engine::Log::Info("TargetDirection: ({:.2f}, {:.2f}, {:.2f})", _targetDirection.x,
                          _targetDirection.y, _targetDirection.z);
    }
    _handle->SetRotation(turned);
}

void SmoothLookAtTarget::OnDrawGizmosSelected() {
    engine::Gizmos::SetColor(engine::kBlue);
    engine::Gizmos::DrawRay(GetTransform().Position(), _targetDirection);
}

}  // namespace combat
