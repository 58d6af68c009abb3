#pragma once

#include "engine/scene/Transform.h"
#include "foundation/config/ObjectConfig.h"

namespace kit {

class FakeShadowConfig : public foundation::ObjectConfig<FakeShadowConfig> {
public:
    static void Describe(engine::Type<FakeShadowConfig>& type);

    /// Metres above its parent that a shadow lies.
    float YOffset() const { return _yOffset; }
    /// A shadow's scale, by how far its parent's height in the world is from YOffset.
    const engine::Curve& ScaleByDistance() const { return _scaleByDistance; }

private:
    float _yOffset = 0.1f;
    engine::Curve _scaleByDistance;
};

/// A blob that keeps to its parent's feet, and changes size as the parent leaves the ground.
class FakeShadow : public engine::Component {
public:
    /// Bits: the local Euler angles that it keeps. With none, it is not turned in the world.
    enum class RotationMode { None = 0, X = 2, Y = 4, Z = 8, All = 14 };

    static void Describe(engine::Type<FakeShadow>& type);

    RotationMode RotationAxis = RotationMode::None;

private:
    void OnCreate() override { _initialScale = GetTransform().LocalScale(); }
    void OnFrame() override;

    engine::Vec3 _initialScale;
};

ENGINE_ENUM_NAMES(FakeShadow::RotationMode, None, X, Y, Z, All)

}  // namespace kit
