#pragma once

#include "engine/scene/Transform.h"

namespace kit {

/// A jiggle bone: it trails a little behind the pose that its animation gives it in each frame.
class RubberEffect : public engine::Component {
public:
    static void Describe(engine::Type<RubberEffect>& type);

    // The rates, per second, at which position and rotation catch up.
    float bounceFactor = 20.0f;
    float wobbleFactor = 10.0f;
    // How far they may trail.
    float maxTranslation = 0.05f;
    float maxRotationDegrees = 5.0f;

private:
    void OnCreate() override { RememberPose(); }
    void OnLateFrame() override;
    void RememberPose();

    engine::Vec3 _oldPosition;
    engine::Quat _oldRotation;
};

}  // namespace kit
