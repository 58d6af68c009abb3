/*
 * Turns an object to face a point by changing its heading alone. AnglesFacing works out the angles
 * and is open to other callers, while RotateTowards tweens the rig's part to them.
 */
#include "shell/camera/CameraRotator.h"

#include <cmath>

#include "engine/time/Time.h"
#include "engine/time/Tween.h"

namespace shell {

engine::Vec3 AnglesFacing(const engine::Transform& transform, engine::Vec3 point) {
    engine::Vec3 angles = transform.EulerAngles();
    angles.y = engine::EulerAngles(engine::LookRotation(point - transform.Position())).y;
    return angles;
}

void CameraRotator::Describe(engine::Type<CameraRotator>& type) {
    type.Field("_speed", &CameraRotator::_speed);
    type.Field("_ease", &CameraRotator::_ease);
    type.Operation("RotateTowards", &CameraRotator::RotateTowards);
}

void CameraRotator::RotateTowards(engine::Vec3 point) {
    engine::Transform& transform = GetTransform();
    const engine::Vec3 angles = AnglesFacing(transform, point);
    // A heading that already fits starts no tween. Otherwise the old tween goes first, so that two
    // do not turn the same transform.
    if (std::abs(angles.y - transform.EulerAngles().y) >= 1e-5f) {
        engine::Tweens::Kill(transform);
        // With frames of 0.02 s and a speed of 10, the turn takes 0.2 s.
        engine::Tweens::Rotate(transform, angles, engine::Time::Delta() * _speed).SetEase(_ease);
    }
}

}  // namespace shell
