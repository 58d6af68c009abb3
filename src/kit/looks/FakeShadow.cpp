/*
 * In each frame this keeps a shadow object at a configured height over its parent, sets its
 * rotation and sizes it by the parent's height. All shadows read the one FakeShadowConfig, while
 * each scales from the size it recorded on creation.
 */
#include "kit/looks/FakeShadow.h"

#include <cmath>

namespace kit {

using engine::Vec3;

void FakeShadowConfig::Describe(engine::Type<FakeShadowConfig>& type) {
    type.Namespace("Misc.Effects");
    type.Field("_yOffset", &FakeShadowConfig::_yOffset);
    type.Field("_scaleByDistance", &FakeShadowConfig::_scaleByDistance);
}

void FakeShadow::Describe(engine::Type<FakeShadow>& type) {
    type.Namespace("Misc.FakeShadow");
    type.Field("RotationAxis", &FakeShadow::RotationAxis);
}

void FakeShadow::OnFrame() {
    const engine::Ref<FakeShadowConfig> config = FakeShadowConfig::Instance();
    engine::Transform& shadow = GetTransform();
    const Vec3 owner = shadow.Parent()->Position();
    shadow.SetPosition(owner + engine::kUp * config->YOffset());

    if (RotationAxis == RotationMode::None) {
        shadow.SetRotation(engine::kNoRotation);
    } else {
        // Each flag becomes 1 or 0, so the product keeps the flagged angles and zeroes the others:
        // with only Y set, (10, 20, 30) becomes (0, 20, 0).
        const Vec3 kept(engine::HasFlags(RotationAxis, RotationMode::X),
                        engine::HasFlags(RotationAxis, RotationMode::Y),
                        engine::HasFlags(RotationAxis, RotationMode::Z));
        shadow.SetLocalEulerAngles(shadow.LocalEulerAngles() * kept);
    }

    // The distance counts alike both ways: with an offset of 0.1, a parent at 2.1 or at -1.9 gives
    // 2.
    const float height = std::abs(owner.y - config->YOffset());
    // Multiplying the recorded scale, not the current one, stops the factor from compounding frame
    // after frame.
    shadow.SetLocalScale(_initialScale * config->ScaleByDistance().Evaluate(height));
}

}  // namespace kit
