/*
 * Answers casts and overlaps by walking every fixture of the simulation one by one, and passes
 * stepping on to it. The public casts differ only in the shape they hand to CastAll and in what
 * counts at the start; the overlaps likewise share OverlapAll. Both helpers write into the
 * caller's span, and its size limits the answer.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/internal/Cast.h"
#include "engine/physics/internal/Simulation.h"

namespace engine {

using physics::AtStart;
using physics::Fixture;
using physics::SharpBox;
using physics::Simulation;
using physics::Solid;

namespace {

bool Accepts(const QueryFilter& filter, const Fixture& fixture) {
    return filter.layers.Contains(fixture.Layer()) &&
           (filter.triggers == Triggers::Include || !fixture.GetCollider().IsTrigger());
}

// Sweeps the shape along the path and keeps the nearest hits by insertion into the sorted buffer.
std::size_t CastAll(const btConvexShape& shape, AtStart atStart, const Ray& path, float distance,
                    const QueryFilter& filter, std::span<CastHit> hits) {
    // The loop reads the last entry of a full buffer, and an empty one would count as full from
    // the start.
    if (hits.empty()) {
        return 0;
    }
    physics::Cast cast(
        {Solid{&shape}.MovedBy(path.origin), Normalized(path.direction), distance, atStart});
    std::size_t count = 0;
    for (Fixture* fixture : Simulation::Get().Fixtures()) {
        const auto impact = Accepts(filter, *fixture) ? cast.Against(*fixture) : std::nullopt;
        // In a full buffer, a hit as far as the last entry is dropped, so among equals the earlier
        // fixture stays.
        if (!impact || (count == hits.size() && impact->distance >= hits.back().distance)) {
            continue;
        }
        count = std::min(count + 1, hits.size());
        // With room for two and hits at 1 and 4, a hit at 3 overwrites the 4. A hit at 0.5 moves
        // the 1 up over the 4 and takes the first place.
        std::size_t place = count - 1;
        for (; place > 0 && hits[place - 1].distance > impact->distance; --place) {
            hits[place] = hits[place - 1];
        }
        Collider& collider = fixture->GetCollider();
        hits[place] = {collider, collider.BodyObject().GetTransform(), impact->point,
                       impact->normal, impact->distance};
        // Once the buffer is full, only something nearer than its last entry can still matter.
        if (count == hits.size()) {
            cast.ShortenTo(hits.back().distance);
        }
    }
    return count;
}

std::size_t OverlapAll(const btConvexShape& shape, Vec3 center, const QueryFilter& filter,
                       std::span<Ref<Collider>> found) {
    const Solid probe = Solid{&shape}.MovedBy(center);
    const Bounds reach = probe.WorldBounds();
    std::size_t count = 0;
    for (Fixture* fixture : Simulation::Get().Fixtures()) {
        // An empty span is full at once and gives 0.
        if (count == found.size()) {
            break;
        }
        // The cheap tests come first: the exact overlap is worked out only where the bounding
        // boxes meet.
        if (Accepts(filter, *fixture) && fixture->Locate() &&
            physics::Overlap(reach, fixture->WorldBounds()) &&
            physics::Overlap(probe, fixture->GetSolid())) {
            found[count++] = fixture->GetCollider();
        }
    }
    return count;
}

}  // namespace

Vec3 Physics::Gravity() {
    return PhysicsSettings::Get().gravity;
}

// Room for a single hit makes CastAll keep just the nearest.
std::optional<CastHit> Physics::CastRay(const Ray& ray, float distance, QueryFilter filter) {
    CastHit hit;
    return CastRayAll(ray, {&hit, 1}, distance, filter) > 0 ? std::optional(hit) : std::nullopt;
}

std::size_t Physics::CastRayAll(const Ray& ray, std::span<CastHit> hits, float distance,
                                QueryFilter filter) {
    return CastAll(btSphereShape(0.0f), AtStart::PassThrough, ray, distance, filter, hits);
}

// From (0, 0, 0) to (0, 0, 5) this is a ray along z with a distance of 5. Equal ends give no
// direction, and so no hit.
std::optional<CastHit> Physics::CastLine(Vec3 from, Vec3 to, QueryFilter filter) {
    return CastRay({from, Normalized(to - from)}, glm::distance(from, to), filter);
}

std::size_t Physics::CastSphereAll(const Ray& path, float radius, std::span<CastHit> hits,
                                   float distance, QueryFilter filter) {
    return CastAll(btSphereShape(radius), AtStart::Hit, path, distance, filter, hits);
}

std::size_t Physics::CastBoxAll(const Ray& path, Vec3 halfExtents, std::span<CastHit> hits,
                                float distance, QueryFilter filter) {
    return CastAll(SharpBox(halfExtents), AtStart::Hit, path, distance, filter, hits);
}

std::size_t Physics::OverlapSphere(Vec3 center, float radius, std::span<Ref<Collider>> found,
                                   QueryFilter filter) {
    return OverlapAll(btSphereShape(radius), center, filter, found);
}

std::size_t Physics::OverlapBox(Vec3 center, Vec3 halfExtents, std::span<Ref<Collider>> found,
                                QueryFilter filter) {
    return OverlapAll(SharpBox(halfExtents), center, filter, found);
}

// Room for one is enough, as the search stops at the first collider found.
bool Physics::AnyInSphere(Vec3 center, float radius, QueryFilter filter) {
    Ref<Collider> first;
    return OverlapSphere(center, radius, {&first, 1}, filter) > 0;
}

bool Physics::StepsAutomatically() {
    return Simulation::Get().stepsAutomatically;
}

void Physics::SetStepsAutomatically(bool automatically) {
    Simulation::Get().stepsAutomatically = automatically;
}

void Physics::Step(float seconds) {
    Simulation::Get().Step(seconds);
}

int Physics::BodyCount() {
    return Simulation::Get().BodyCount();
}

}  // namespace engine
