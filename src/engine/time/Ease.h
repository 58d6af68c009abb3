#pragma once

#include "engine/core/Enum.h"

namespace engine {

/// How a change is spread over its time. In starts slowly, Out ends slowly.
enum class Ease {
    Unset,  ///< Whatever is usual: OutQuad for a tween, a smooth curve for a clip.
    Linear,
    // Eased counts on each family being In, Out, InOut, in that order.
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InExpo,
    OutExpo,
    InOutExpo,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
    Step,  ///< Nothing until the end, then all at once.
};
ENGINE_ENUM_NAMES(Ease, Unset, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad,
                  InCubic, OutCubic, InOutCubic, InExpo, OutExpo, InOutExpo, InBack, OutBack,
                  InOutBack, InElastic, OutElastic, InOutElastic, InBounce, OutBounce, InOutBounce,
                  Step)

/// The share of the change that is made when `progress` of the time has passed: exactly 0 at the
/// start and 1 at the end. Back and Elastic overshoot in between.
float Eased(Ease ease, float progress);

}  // namespace engine
