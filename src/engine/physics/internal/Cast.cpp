#include "engine/physics/internal/Cast.h"

namespace engine::physics {

namespace {
/// In metres. The exact test starts this far outside the bounds, where its normals are sound.
constexpr float kRunUp = 0.1f;
}  // namespace

std::optional<Impact> Cast::Against(Fixture& fixture) const {
    if (!fixture.Locate()) {
        return std::nullopt;
    }
    // The offsets between which the mover's bounds overlap the collider's.
    const Vec3 low = fixture.WorldBounds().min - _start.max - kRunUp;
    const Vec3 high = fixture.WorldBounds().max - _start.min + kRunUp;
    float enter = 0.0f;
    float leave = _sweep.length;
    for (int axis = 0; axis < 3; ++axis) {
        const float pace = _sweep.direction[axis];
        if (pace != 0.0f) {
            enter = std::max(enter, std::min(low[axis] / pace, high[axis] / pace));
            leave = std::min(leave, std::max(low[axis] / pace, high[axis] / pace));
        } else if (low[axis] > 0.0f || high[axis] < 0.0f) {
            return std::nullopt;
        }
    }
    if (!(enter <= leave)) {
        return std::nullopt;
    }
    Sweep part = _sweep;
    part.length = _sweep.direction == kZero ? 0.0f : leave;
    return FirstImpact(part, fixture.GetSolid(), enter);
}

}  // namespace engine::physics
