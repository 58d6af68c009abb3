#pragma once

#include <optional>
#include <vector>

#include "engine/render/ColorGradient.h"
#include "engine/render/Mesh.h"
#include "engine/render/Pattern.h"
#include "engine/scene/Transform.h"

namespace engine {

/// A value that each particle draws anew. In data: a number, or `[min, max]`.
struct ParticleRange {
    float min = 0.0f;
    float max = 0.0f;
};

ENGINE_PLAIN_CODEC(ParticleRange);

/// Where particles are born, and which way they leave.
enum class EmitterShape {
    Sphere,      ///< Outwards.
    Hemisphere,  ///< The upper half.
    Cone,        ///< From a level disc, up to `angle` degrees off +y.
    Circle,      ///< From a level disc, outwards.
    Box,         ///< Along +y.
};
ENGINE_ENUM_NAMES(EmitterShape, Sphere, Hemisphere, Cone, Circle, Box)

enum class ParticleFacing {
    Camera,
    Velocity,  ///< Turned to the camera, with its top along its flight.
    Flat,      ///< Lies in the object's x and z.
};
ENGINE_ENUM_NAMES(ParticleFacing, Camera, Velocity, Flat)

struct ParticleBurst {
    static void Describe(Type<ParticleBurst>& type);

    float time = 0.0f;
    int count = 0;
};

/// What a designer sets on a ParticleSystem. Lengths and speeds grow with the object's scale.
struct ParticleSettings {
    static void Describe(Type<ParticleSettings>& type);

    bool playOnEnable = true;
    bool loop = false;
    bool prewarm = false;  ///< A loop starts as if it had already run for a lifetime.
    bool destroyWhenDone = false;
    float delay = 0.0f;
    float duration = 1.0f;  ///< Seconds of one round of emission.
    Space space = Space::World;
    int maxParticles = 500;

    int burst = 0;  ///< Particles at the start of each round.
    std::vector<ParticleBurst> bursts;
    float rate = 0.0f;  ///< Particles a second.
    float ratePerMetre = 0.0f;

    EmitterShape shape = EmitterShape::Sphere;
    float radius = 0.0f;
    bool fromEdge = false;  ///< Only at the full radius.
    float angle = 25.0f;
    Vec3 box = kOne;

    ParticleRange lifetime{1.0f, 1.0f};
    ParticleRange speed;
    ParticleRange size{0.3f, 0.3f};
    ParticleRange rotation;
    ParticleRange spin;
    std::vector<Color> colors;  ///< Each particle takes one of them.

    float gravity = 0.0f;     ///< Metres a second squared, downwards.
    float drag = 0.0f;        ///< The share of its speed that a particle loses a second.
    float orbit = 0.0f;       ///< Degrees a second about the object's y axis.
    float attraction = 0.0f;  ///< Metres a second squared, towards the object.
    float turbulence = 0.0f;  ///< Metres a second of wandering.

    ColorGradient colorOverLife;
    Curve sizeOverLife = Curve::Constant(1.0f);

    Pattern pattern = Pattern::SoftDot;  ///< Unless the material has a texture.
    float additive = 0.0f;               ///< 0 covers what is behind, 1 adds light to it.
    ParticleFacing facing = ParticleFacing::Camera;
    float stretch = 0.0f;  ///< Facing Velocity: the seconds of flight added to its length.
    /// With either, each particle is that mesh, in the renderer's material.
    Ref<Mesh> mesh;
    std::optional<Primitive> primitive;
};

}  // namespace engine
