/*
 * Moves a capsule by hand, stopping at solid colliders and sliding along them. Move asks
 * FirstObstacle for the nearest hit, advances up to it and bends the rest of the offset along the
 * surface, for at most kMaxSlides rounds. `_grounded` is cleared at the start, so it tells of the
 * last move alone.
 */
#include "engine/physics/CharacterController.h"

#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/internal/Cast.h"
#include "engine/physics/internal/Simulation.h"

namespace engine {

using physics::Fixture;
using physics::Impact;

namespace {

/// Enough for a floor and the two walls of a corner.
constexpr int kMaxSlides = 4;

// When the capsule cannot be located there is no obstacle to report, and Move takes the whole
// offset.
std::optional<Impact> FirstObstacle(Fixture& own, Vec3 offset) {
    if (!own.Locate()) {
        return std::nullopt;
    }
    physics::Cast cast({own.GetSolid(), Normalized(offset), glm::length(offset),
                        physics::AtStart::HitWhenClosing});
    const LayerMask meets = PhysicsSettings::Get().LayersMeeting(own.Layer());
    const Transform& walker = own.GetCollider().GetTransform();
    std::optional<Impact> first;
    for (Fixture* fixture : physics::Simulation::Get().Fixtures()) {
        const Collider& other = fixture->GetCollider();
        // What hangs under the walker's transform moves along with it and must not block it.
        if (other.IsTrigger() || !meets.Contains(fixture->Layer()) ||
            other.GetTransform().IsUnder(walker)) {
            continue;
        }
        if (const std::optional<Impact> impact = cast.Against(*fixture)) {
            // The cast is cut to each hit, so a later hit is no farther, and the last one found is
            // the first in the way.
            first = impact;
            cast.ShortenTo(impact->distance);
        }
    }
    return first;
}

}  // namespace

void CharacterController::Describe(Type<CharacterController>& type) {
    type.Extends<CapsuleCollider>();
    type.Field("slopeLimit", &CharacterController::_slopeLimit);
    type.Operation("Move", &CharacterController::Move);
}

void CharacterController::Move(Vec3 offset) {
    _grounded = false;
    for (int slide = 0; slide < kMaxSlides && Normalized(offset) != kZero; ++slide) {
        const std::optional<Impact> impact = FirstObstacle(Fixture::Of(*this), offset);
        const Vec3 free = impact ? Normalized(offset) * impact->distance : offset;
        GetTransform().Translate(free, Space::World);
        if (!impact) {
            return;
        }
        const Vec3 rest = offset - free;
        // On a slope of 60 degrees, with the limit at 45, a level push would turn into a climb
        // here; the last branch below catches that.
        offset = ProjectOnPlane(rest, impact->normal);
        if (Angle(impact->normal, kUp) <= _slopeLimit) {
            // Ground bears the weight, so nothing slides downhill.
            _grounded = true;
            offset = ProjectOnPlane({rest.x, 0.0f, rest.z}, impact->normal);
        } else if (offset.y > std::max(rest.y, 0.0f)) {
            // Too steep to climb: go along it as along an upright wall.
            offset = ProjectOnPlane(rest, Normalized(ProjectOnPlane(impact->normal, kUp)));
        }
    }
}

}  // namespace engine
