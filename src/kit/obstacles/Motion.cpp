/*
 * Shared arithmetic for moving obstacles: folding time into 0..1, keeping bodies kinematic, and
 * turning a value into a point on a straight range. The range's ends are offsets from a start
 * position.
 */
#include "kit/obstacles/Motion.h"

#include "engine/render/Gizmos.h"

namespace kit {

using engine::Gizmos;
using engine::Vec3;

// PingPong turns 1.3 into 0.7, on its way back, while Repeat turns it into 0.3.
std::optional<float> FoldTime(float time, AutoModeLoopType loop) {
    switch (loop) {
        case AutoModeLoopType::PingPong:
            return engine::PingPong(time, 1.0f);
        case AutoModeLoopType::Repeat:
            return engine::Repeat(time, 1.0f);
    }
    return std::nullopt;
}

void ForbidDynamics(engine::RigidBody& body) {
    // Tested first so that the warning is not repeated at every call.
    if (!body.IsKinematic()) {
        engine::Log::Warning("Динамическим препядствиям запрещено иметь физику");
        body.SetKinematic(true);
    }
}

float Slide::GetValue() const {
    // The value at which the range passes closest to zero offset: from -1 to 3 along one axis it
    // is 4 / 16 = 0.25. It is not clamped, and the length test prevents a division by zero.
    return HasLength() ? glm::dot(-_min, _max - _min) / engine::SqrLength(_max - _min) : 0.0f;
}

std::optional<Vec3> Slide::PositionAt(float value) const {
    if (!HasLength()) {
        return std::nullopt;
    }
    return engine::Lerp(GlobalMin(), GlobalMax(), value);
}

void Slide::DrawRange(Vec3 position) const {
    // Until a start is recorded, the range is drawn around the given position; afterwards it stays
    // put while the body moves.
    const Vec3 start = _startPos.value_or(position);
    Gizmos::SetColor(engine::kRed);
    Gizmos::DrawSphere(start + _min, 0.1f);
    Gizmos::DrawSphere(start + _max, 0.1f);
    Gizmos::DrawLine(start + _min, start + _max);
}

}  // namespace kit
