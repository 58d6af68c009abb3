#pragma once

#include "engine/data/Type.h"
#include "engine/time/Tween.h"

namespace foundation {

/// How a tween is to run. Its owner starts the tween.
struct TweenParameters {
    static void Describe(engine::Type<TweenParameters>& type);

    float Duration = 0.2f;  ///< Seconds.
};

struct ExtendedTweenParameters : TweenParameters {
    static void Describe(engine::Type<ExtendedTweenParameters>& type);

    engine::TweenUpdate Update = engine::TweenUpdate::Frame;
    engine::Ease Ease = engine::Ease::Linear;
};

}  // namespace foundation
