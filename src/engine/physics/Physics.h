#pragma once

#include <cstddef>
#include <limits>
#include <optional>
#include <span>

#include "engine/physics/Collider.h"
#include "engine/scene/Layers.h"

namespace engine {

/// A distance with no limit.
inline constexpr float kUnlimited = std::numeric_limits<float>::infinity();

enum class Triggers { Include, Ignore };

/// Which colliders a query looks at.
struct QueryFilter {
    LayerMask layers = LayerMask::Everything();
    Triggers triggers = Triggers::Include;
};

struct CastHit {
    Ref<Collider> collider;
    /// Of the collider's body; without one, the collider's own.
    Ref<Transform> transform;
    Vec3 point;
    Vec3 normal;            ///< Out of the collider.
    float distance = 0.0f;  ///< How far the cast had gone.
};

/// The simulated world as a whole.
///
/// Queries see every transform as it is at that moment, and allocate nothing. Those that fill a
/// buffer report each collider once and return how many entries they wrote. Casts give the nearest
/// hits, nearest first; overlaps give the colliders enabled earliest, in that order.
class Physics {
public:
    /// In m/s².
    static Vec3 Gravity();

    // A ray passes out of a collider that it starts in. With no direction it hits nothing.

    static std::optional<CastHit> CastRay(const Ray& ray, float distance = kUnlimited,
                                          QueryFilter filter = {});
    static std::size_t CastRayAll(const Ray& ray, std::span<CastHit> hits,
                                  float distance = kUnlimited, QueryFilter filter = {});
    static std::optional<CastHit> CastLine(Vec3 from, Vec3 to, QueryFilter filter = {});

    // A sphere or a box hits what it overlaps from the start at distance 0. Boxes are not turned.

    static std::size_t CastSphereAll(const Ray& path, float radius, std::span<CastHit> hits,
                                     float distance = kUnlimited, QueryFilter filter = {});
    static std::size_t CastBoxAll(const Ray& path, Vec3 halfExtents, std::span<CastHit> hits,
                                  float distance = kUnlimited, QueryFilter filter = {});

    static std::size_t OverlapSphere(Vec3 center, float radius, std::span<Ref<Collider>> found,
                                     QueryFilter filter = {});
    static std::size_t OverlapBox(Vec3 center, Vec3 halfExtents, std::span<Ref<Collider>> found,
                                  QueryFilter filter = {});
    static bool AnyInSphere(Vec3 center, float radius, QueryFilter filter = {});

    /// Whether the frame's physics steps advance the simulation. OnPhysicsStep runs either way.
    static bool StepsAutomatically();
    static void SetStepsAutomatically(bool automatically);
    /// Advances the simulation, with contact callbacks but no OnPhysicsStep. Nothing happens for 0
    /// seconds or less. Throws when called from a contact callback.
    static void Step(float seconds);

    /// How many rigid bodies are enabled.
    static int BodyCount();
};

}  // namespace engine
