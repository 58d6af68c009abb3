#pragma once

#include "engine/data/Type.h"
#include "foundation/config/ObjectConfig.h"

namespace shell {

/// Which swipes make a SwipeInputReader rotate: only the second and the third do.
enum class ControlType { Taps, LeftRigthSwipe, UpDownSwipe, SwipeTorsion };
ENGINE_ENUM_NAMES(ControlType, Taps, LeftRigthSwipe, UpDownSwipe, SwipeTorsion)

/// For the input readers and providers. The fight's own input does not use it.
class InputConfig : public foundation::ObjectConfig<InputConfig> {
public:
    static void Describe(engine::Type<InputConfig>& type) {
        type.Field("Sensetivity", &InputConfig::Sensetivity);
        type.Field("Type", &InputConfig::Type);
    }

    float Sensetivity = 0.0f;
    ControlType Type = ControlType::Taps;
};

}  // namespace shell
