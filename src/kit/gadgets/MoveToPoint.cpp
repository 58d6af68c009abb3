/*
 * Steps an object towards movePoint in each frame until it is near enough. StartMoveToPoint clears
 * isFinished to set it going, and OnFrame sets the flag on arrival. ReturnBack relies on the
 * position that OnStart stores, so it needs the start to have happened.
 */
#include "kit/gadgets/MoveToPoint.h"

#include "engine/time/Time.h"

namespace kit {

using engine::Vec3;

void MoveToPoint::Describe(engine::Type<MoveToPoint>& type) {
    type.Field("initPosition", &MoveToPoint::initPosition);
    type.Field("movePoint", &MoveToPoint::movePoint);
    type.Field("speed", &MoveToPoint::speed);
    type.Field("isFinished", &MoveToPoint::isFinished);
    type.Field("isNeedUseLocalCoords", &MoveToPoint::isNeedUseLocalCoords);
    type.Operation("ReturnBack", &MoveToPoint::ReturnBack);
}

void MoveToPoint::StartMoveToPoint(Vec3 point, float newSpeed, bool useLocalCoords) {
    movePoint = point;
    speed = newSpeed;
    isNeedUseLocalCoords = useLocalCoords;
    isFinished = false;
}

void MoveToPoint::OnStart() {
    initPosition = GetTransform().LocalPosition();
    // A zero point leaves isFinished as it is.
    if (engine::Normalized(movePoint) != engine::kZero) {
        isFinished = false;
    }
}

void MoveToPoint::OnFrame() {
    if (isFinished) {
        return;
    }
    engine::Transform& transform = GetTransform();
    const Vec3 from = isNeedUseLocalCoords ? transform.LocalPosition() : transform.Position();
    // At 5 m/s a frame of 0.02 s moves it 0.1 m; MoveTowards does not overshoot.
    const Vec3 to = engine::MoveTowards(from, movePoint, speed * engine::Time::Delta());
    if (isNeedUseLocalCoords) {
        transform.SetLocalPosition(to);
    } else {
        transform.SetPosition(to);
    }
    // Tested after the step, so even a point within 0.86 at the outset gets one step.
    isFinished = glm::distance(to, movePoint) < kArrivalDistance;
}

}  // namespace kit
