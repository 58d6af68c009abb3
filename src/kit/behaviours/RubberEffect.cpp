#include "kit/behaviours/RubberEffect.h"

#include "engine/time/Time.h"

namespace kit {

using engine::Quat;
using engine::Vec3;

namespace {

/// Swings round the origin from one point to the other, while the distance from it changes evenly.
Vec3 SlerpPoints(Vec3 from, Vec3 to, float t) {
    const Vec3 axis =
        engine::Normalized(glm::cross(engine::Normalized(from), engine::Normalized(to)));
    if (axis == engine::kZero) {
        return engine::Lerp(from, to, t);
    }
    // By the tangent, which stays exact for the tiny angles of a bone far from the origin.
    const float radians = std::atan2(glm::length(glm::cross(from, to)), glm::dot(from, to));
    const Quat swing = glm::angleAxis(radians * engine::Clamp01(t), axis);
    return swing * engine::Normalized(from) * engine::Lerp(glm::length(from), glm::length(to), t);
}

}  // namespace

void RubberEffect::Describe(engine::Type<RubberEffect>& type) {
    type.Field("bounceFactor", &RubberEffect::bounceFactor);
    type.Field("wobbleFactor", &RubberEffect::wobbleFactor);
    type.Field("maxTranslation", &RubberEffect::maxTranslation);
    type.Field("maxRotationDegrees", &RubberEffect::maxRotationDegrees);
}

void RubberEffect::OnLateFrame() {
    engine::Transform& bone = GetTransform();
    const float delta = engine::Time::Delta();
    const Vec3 goalPosition = SlerpPoints(_oldPosition, bone.Position(), delta * bounceFactor);
    const Quat goalRotation = engine::Slerp(_oldRotation, bone.Rotation(), delta * wobbleFactor);
    bone.SetPose(engine::MoveTowards(bone.Position(), goalPosition, maxTranslation),
                 engine::RotateTowards(bone.Rotation(), goalRotation, maxRotationDegrees));
    RememberPose();
}

void RubberEffect::RememberPose() {
    _oldPosition = GetTransform().Position();
    _oldRotation = GetTransform().Rotation();
}

}  // namespace kit
