/*
 * Maps the share of time passed to the share of a change made. Each family is written once, as its
 * In curve; Eased mirrors that for Out and joins two half-size pieces for InOut.
 */
#include "engine/time/Ease.h"

#include "engine/core/Math.h"

namespace engine {

namespace {

// In the order of the families in Ease, because Eased casts a position there to this type.
enum class Family { Sine, Quad, Cubic, Expo, Back, Elastic, Bounce };

/// A ball that falls, and comes to rest after three ever lower hops.
float Fall(float t) {
    const float x = t * 2.75f;
    // A parabola with its turning point at top. The first hop starts at x = 1 with 0.25 + 0.75 =
    // 1, where x * x ends.
    const auto hop = [x](float top, float height) { return (x - top) * (x - top) + 1.0f - height; };
    if (x < 1.0f) {
        return x * x;
    }
    if (x < 2.0f) {
        return hop(1.5f, 1.0f / 4.0f);
    }
    return x < 2.5f ? hop(2.25f, 1.0f / 16.0f) : hop(2.625f, 1.0f / 64.0f);
}

float EaseIn(Family family, float t) {
    constexpr float kTenPercentOvershoot = 1.70158f;
    switch (family) {
        case Family::Sine:
            return 1.0f - std::cos(t * kPi / 2.0f);
        case Family::Quad:
            return t * t;
        case Family::Cubic:
            return t * t * t;
        case Family::Expo:
            return std::exp2(10.0f * (t - 1.0f));
        case Family::Back:
            return t * t * (t + kTenPercentOvershoot * (t - 1.0f));
        case Family::Elastic:
            return std::exp2(10.0f * (t - 1.0f)) * std::cos((1.0f - t) * 2.0f * kPi / 0.3f);
        case Family::Bounce:
            return 1.0f - Fall(1.0f - t);
    }
    return t;
}

}  // namespace

float Eased(Ease ease, float progress) {
    // The ends are set by hand because some curves miss them: InExpo would give 2^-10 at 0.
    if (progress >= 1.0f) {
        return 1.0f;
    }
    if (progress <= 0.0f || ease == Ease::Step) {
        return 0.0f;
    }
    if (ease == Ease::Linear) {
        return progress;
    }
    // OutCubic lies 7 places after InSine: 7 / 3 = 2 is Cubic, and 7 % 3 = 1 is Out.
    const int index = static_cast<int>(ease == Ease::Unset ? Ease::OutQuad : ease) -
                      static_cast<int>(Ease::InSine);
    const auto family = static_cast<Family>(index / 3);
    switch (index % 3) {
        case 0:
            return EaseIn(family, progress);
        case 1:
            return 1.0f - EaseIn(family, 1.0f - progress);
        default:
            // InOutQuad at 0.75 gives 1 - 0.5 * 0.5 / 2 = 0.875.
            return progress < 0.5f ? EaseIn(family, 2.0f * progress) / 2.0f
                                   : 1.0f - EaseIn(family, 2.0f - 2.0f * progress) / 2.0f;
    }
}

}  // namespace engine
