#pragma once

#include <span>
#include <vector>

#include "engine/core/Random.h"
#include "engine/render/ParticleSettings.h"
#include "engine/render/Renderer.h"

namespace engine {

struct Particle {
    /// In the world, or in the object's space when the system's `space` is Local.
    Vec3 position;
    Vec3 velocity;
    float startLifetime = 0.0f;
    float remainingLifetime = 0.0f;
    float size = 0.0f;
    float angle = 0.0f;
    float spin = 0.0f;  ///< Degrees a second.
    Vec3 axis = kUp;    ///< What a mesh particle turns about.
    Color color;
    /// Zero at birth; the system neither reads nor changes it. For whoever places the particles.
    Vec4 customData;
};

/// Emits, moves and draws particles in game time. docs/rendering.md explains its fields.
///
/// Play, Stop and Clear also reach the systems on the active objects below. Being disabled stops
/// and clears a system. It draws nothing from the game's random source.
class ParticleSystem : public Renderer, public ParticleSettings {
public:
    static void Describe(Type<ParticleSystem>& type);

    /// Starts emitting from the beginning; live particles stay. A running loop just goes on.
    void Play();
    /// Stops emitting; live particles run out.
    void Stop();
    void Clear();
    /// Adds that many particles now, playing or not.
    void Emit(int count);

    /// True while it emits or has live particles.
    bool IsPlaying() const { return _emitting || !_particles.empty(); }

    /// The live particles, oldest first, to read and to change. Not to be held past a call.
    std::span<Particle> Particles() { return _particles; }

    Bounds WorldBounds() const override;
    void Submit(DrawList& list) const override;

private:
    void OnLoaded() override;
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnLateFrame() override;

    void StartEmitting();
    void DestroyIfDone();
    void Advance(float deltaTime);
    void MoveParticles(float deltaTime);
    void EmitOverTime(float deltaTime);
    void EmitBursts(float from, float to);
    /// `shift` moves the birthplace, in the world.
    void Spawn(Vec3 shift);
    // `seen` is a particle as it looks now, in the world.
    Mat4 MeshPose(const Particle& seen) const;
    void SubmitSprite(DrawList& list, const Particle& seen) const;
    /// From the particles' space to the world.
    Mat4 ToWorld() const;
    float WorldScale() const;

    std::vector<Particle> _particles;
    RandomStream _random;
    bool _emitting = false;
    bool _hasPlayed = false;
    float _time = 0.0f;  ///< Seconds into this round; negative during the delay.
    float _owed = 0.0f;  ///< The fraction of a particle that the rates have run up.
    std::optional<Vec3> _lastPosition;
};

}  // namespace engine
