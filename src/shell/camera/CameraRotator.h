#pragma once

#include "engine/scene/Transform.h"
#include "engine/time/Ease.h"

namespace shell {

/// The world Euler angles of `transform`, with its heading turned to a point.
engine::Vec3 AnglesFacing(const engine::Transform& transform, engine::Vec3 point);

/// The part of the camera rig that turns, about the vertical only.
class CameraRotator : public engine::Component {
public:
    static void Describe(engine::Type<CameraRotator>& type);

    void RotateTowards(engine::Vec3 point);

private:
    float _speed = 10.0f;  ///< How many frames a turn takes.
    engine::Ease _ease = engine::Ease::Unset;
};

}  // namespace shell
