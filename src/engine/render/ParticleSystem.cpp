/*
 * Simulates particles and draws them as sprites or meshes. Each late frame moves the living ones
 * first and then emits, so a new particle is first drawn where it was born. Particles are kept in
 * world space or in the object's own, as `space` says, and ToWorld bridges the two for drawing.
 * The clock `_time` is negative during the delay, and an unset `_lastPosition` marks a fresh
 * start. Play, Stop and Clear also reach the systems on active objects below; Emit does not.
 */
#include "engine/render/ParticleSystem.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/internal/DrawList.h"
#include "engine/time/Time.h"

namespace engine {
namespace {

constexpr float kMinDuration = 0.01f;
constexpr int kMaxParticles = 10'000;
constexpr int kPrewarmSteps = 20;

/// Visits the systems on an object and on the active objects below it.
template <class Visit>
void ForEachSystem(const Transform& root, Visit visit) {
    for (Component* component : root.GetObject().Components()) {
        if (auto* system = dynamic_cast<ParticleSystem*>(component)) {
            visit(*system);
        }
    }
    for (const Transform* child : root.Children()) {
        // An inactive child is skipped with its whole branch. The root itself is not checked.
        if (child->GetObject().IsActiveSelf()) {
            ForEachSystem(*child, visit);
        }
    }
}

float Draw(RandomStream& random, ParticleRange range) {
    return random.Range(range.min, range.max);
}

/// Where a particle is born and which way it leaves, in the object's space.
Ray DrawBirth(const ParticleSettings& settings, RandomStream& random) {
    if (settings.shape == EmitterShape::Box) {
        Vec3 share;
        for (int axis = 0; axis < 3; ++axis) {
            share[axis] = random.Value() - 0.5f;
        }
        return {share * settings.box, kUp};
    }
    if (settings.shape == EmitterShape::Sphere || settings.shape == EmitterShape::Hemisphere) {
        Vec3 outwards = random.OnUnitSphere();
        // Folding the lower half upwards keeps the directions evenly spread.
        outwards.y = settings.shape == EmitterShape::Sphere ? outwards.y : std::abs(outwards.y);
        // Volume grows with the cube of the radius, so the root keeps the ball evenly filled: a
        // draw of 0.125 lands at half the radius, inside which an eighth of the volume lies.
        const float share = settings.fromEdge ? 1.0f : std::cbrt(random.Value());
        return {outwards * (share * settings.radius), outwards};
    }
    const float turn = random.Range(0.0f, 2.0f * kPi);
    const Vec3 outwards(std::sin(turn), 0.0f, std::cos(turn));
    // The same for a disc, whose area grows with the square: 0.25 lands at half the radius.
    const float share = settings.fromEdge ? 1.0f : std::sqrt(random.Value());
    // A cone opens from the centre outwards: with an angle of 25, a birth halfway to the rim
    // leaves at 12.5 degrees, one on the rim at 25. A circle's 90 degrees leave no upward part.
    const float tilt =
        kDegreesToRadians * (settings.shape == EmitterShape::Cone ? settings.angle * share : 90.0f);
    return {outwards * (share * settings.radius), outwards * std::sin(tilt) + kUp * std::cos(tilt)};
}

/// A smooth drift that differs from one particle to the next.
Vec3 Wander(const Particle& particle) {
    // The particle's random axis serves as its phase, and the remaining lifetime moves the wave
    // on.
    return glm::sin(particle.axis * 40.0f + particle.remainingLifetime * Vec3(4.1f, 3.3f, 4.7f));
}

float AgeShare(const Particle& particle) {
    // With 0.5 of 2 seconds left, the share is 1 - 0.25 = 0.75.
    return 1.0f - InverseLerp(0.0f, particle.startLifetime, particle.remainingLifetime);
}

}  // namespace

void ParticleSystem::Describe(Type<ParticleSystem>& type) {
    type.Extends<Renderer>();
    type.Extends<ParticleSettings>();
    type.Operation("Play", &ParticleSystem::Play);
    type.Operation("Stop", &ParticleSystem::Stop);
    type.Operation("Clear", &ParticleSystem::Clear);
    type.Operation("Emit", &ParticleSystem::Emit);
}

void ParticleSystem::Play() {
    ForEachSystem(GetTransform(), [](ParticleSystem& system) { system.StartEmitting(); });
}

void ParticleSystem::Stop() {
    // Living particles play out their time.
    ForEachSystem(GetTransform(), [](ParticleSystem& system) { system._emitting = false; });
}

void ParticleSystem::Clear() {
    ForEachSystem(GetTransform(), [](ParticleSystem& system) { system._particles.clear(); });
}

void ParticleSystem::Emit(int count) {
    // Spawn refuses particles beyond the limit anyway; the cap spares a huge count its idle
    // rounds.
    for (int left = std::min(count, maxParticles); left > 0; --left) {
        Spawn(kZero);
    }
}

Bounds ParticleSystem::WorldBounds() const {
    if (_particles.empty()) {
        return Bounds::Around(GetTransform().Position(), kZero);
    }
    Bounds bounds = Bounds::Around(_particles.front().position, kZero);
    for (const Particle& particle : _particles) {
        // The stretch counts whatever the facing, so the box may be larger than what is drawn.
        const float length = particle.size * sizeOverLife.Evaluate(AgeShare(particle)) +
                             stretch * glm::length(particle.velocity);
        bounds.Encapsulate(Bounds::Around(particle.position, Vec3(2.0f * length)));
    }
    return bounds.Transformed(ToWorld());
}

void ParticleSystem::Submit(DrawList& list) const {
    const Ref<Mesh> solid = !mesh && primitive ? Mesh::Of(*primitive) : mesh;
    const Mat4 toWorld = ToWorld();
    // Spawn has already scaled the sizes of particles in world space; scaling here again would
    // count the object's scale twice.
    const float scale = space == Space::Local ? WorldScale() : 1.0f;
    if (!solid) {
        list.BeginSprites(pattern, additive);
    }
    // A copy, so that what is changed for drawing does not feed back into the simulation.
    for (Particle seen : _particles) {
        seen.position = toWorld * Vec4(seen.position, 1.0f);
        // The zero leaves the object's position out, since a velocity only turns and scales.
        seen.velocity = toWorld * Vec4(seen.velocity, 0.0f);
        seen.size *= scale * sizeOverLife.Evaluate(AgeShare(seen));
        seen.color = seen.color * colorOverLife.Evaluate(AgeShare(seen));
        if (solid) {
            list.AddMesh(*solid, MeshPose(seen), seen.color);
        } else {
            SubmitSprite(list, seen);
        }
    }
}

void ParticleSystem::OnLoaded() {
    // Put as a negation so that a duration that is not a number fails too.
    if (!(duration >= kMinDuration)) {
        throw DataError("a particle system's duration must be at least 0.01");
    }
    if (maxParticles < 0 || maxParticles > kMaxParticles) {
        throw DataError("maxParticles must be from 0 to 10000");
    }
}

void ParticleSystem::OnCreate() {
    // Seeded by the instance, so that systems with the same settings do not move in step.
    _random = RandomStream(static_cast<std::uint64_t>(InstanceId()));
}

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    if (playOnEnable) {
        StartEmitting();
    }
}

void ParticleSystem::OnDisable() {
    _emitting = false;
    _particles.clear();
    Renderer::OnDisable();
}

void ParticleSystem::OnLateFrame() {
    // Not when it starts to play: whoever made the object may still have been placing it then.
    const bool isFirstStep = _emitting && !_lastPosition;
    // The steps together span the longest lifetime: 2 seconds make 20 steps of 0.1, from which any
    // delay is used up first. The flag is read beforehand because the first Advance sets
    // `_lastPosition`.
    for (int step = 0; isFirstStep && loop && prewarm && step < kPrewarmSteps; ++step) {
        Advance(lifetime.max / kPrewarmSteps);
    }
    Advance(Time::Delta());
    // Without `_hasPlayed`, a system still waiting for its first Play would be destroyed at once.
    if (destroyWhenDone && _hasPlayed && !IsPlaying()) {
        DestroyIfDone();
    }
}

void ParticleSystem::StartEmitting() {
    // A running loop carries on undisturbed, while a single round starts over. Particles already
    // alive stay in both cases.
    if (_emitting && loop) {
        return;
    }
    _emitting = true;
    _hasPlayed = true;
    _time = -delay;
    _owed = 0.0f;
    // Forgets the old place, so the way moved before this start emits nothing.
    _lastPosition.reset();
}

// Destroys the whole object, so it waits until the systems on active objects below have finished
// as well.
void ParticleSystem::DestroyIfDone() {
    bool playing = false;
    ForEachSystem(GetTransform(), [&](ParticleSystem& system) { playing |= system.IsPlaying(); });
    if (!playing) {
        Destroy(GetObject());
    }
}

void ParticleSystem::Advance(float deltaTime) {
    if (!_particles.empty()) {
        MoveParticles(deltaTime);
    }
    if (_emitting) {
        EmitOverTime(deltaTime);
    }
}

void ParticleSystem::MoveParticles(float deltaTime) {
    const Transform& transform = GetTransform();
    const bool isLocal = space == Space::Local;
    // In world space, accelerations and turbulence must grow with the object's scale here; in
    // local space the matrix does that when drawing.
    const float step = deltaTime * (isLocal ? 1.0f : WorldScale());
    const Vec3 center = isLocal ? kZero : transform.Position();
    // Gravity pulls down in the world even when the object is tilted, so local particles need that
    // direction in their own space.
    const Vec3 down = isLocal ? transform.DirectionToLocal(kDown) : kDown;
    const Quat turn = AngleAxis(orbit * deltaTime, isLocal ? kUp : transform.Up());
    // Exponential, so two half steps slow a particle as much as one whole step. A drag of 1 leaves
    // about 37% of the speed after a second.
    const float keptSpeed = std::exp(-drag * deltaTime);
    for (Particle& particle : _particles) {
        const Vec3 pull = down * gravity + Normalized(center - particle.position) * attraction;
        particle.velocity = (particle.velocity + pull * step) * keptSpeed;
        particle.position += particle.velocity * deltaTime;
        if (turbulence != 0.0f) {
            particle.position += Wander(particle) * (turbulence * step);
        }
        if (orbit != 0.0f) {
            particle.position = center + turn * (particle.position - center);
            // The velocity turns along with the position; otherwise the particle would drift off
            // on its old heading.
            particle.velocity = turn * particle.velocity;
        }
        particle.angle += particle.spin * deltaTime;
        particle.remainingLifetime -= deltaTime;
    }
    std::erase_if(_particles, [](const Particle& old) { return old.remainingLifetime <= 0.0f; });
}

void ParticleSystem::EmitOverTime(float deltaTime) {
    const Vec3 position = GetTransform().Position();
    // Points from the present place back to the last one, and is zero on the first step. It is
    // noted during the delay too, so that way is not made up for later.
    const Vec3 wayBack = std::exchange(_lastPosition, position).value_or(position) - position;
    const float from = std::exchange(_time, _time + deltaTime);
    if (_time <= 0.0f) {
        return;
    }

    // Only the part of the step after the delay and, without a loop, before the end counts. From
    // 0.9 to 1.2 with a duration of 1, that is 0.1 seconds.
    const float seconds = (loop ? _time : std::min(_time, duration)) - std::max(from, 0.0f);
    const float added = rate * seconds + ratePerMetre * glm::length(wayBack);
    // Fractions carry over: 30 a second at 60 steps a second owes 0.5 a step, so one is born every
    // second step. The cap keeps a long step from piling up a backlog.
    _owed = Clamp(_owed + added, 0.0f, static_cast<float>(maxParticles));
    while (_owed >= 1.0f) {
        // Along the way that the object came, so that a fast trail has no gaps.
        _owed -= 1.0f;
        // What is still owed tells how far back the birth lies: with 4 added and none carried
        // over, the shares are 0.75, 0.5, 0.25 and 0, the last at the object's present place.
        Spawn(wayBack * InverseLerp(0.0f, added, _owed));
    }

    EmitBursts(from, _time);
    if (_time >= duration && loop) {
        // The first call covered the old round's end. A clock of 1.2 wraps to 0.2 for a duration
        // of 1, and the second call catches the bursts due since the new round began.
        _time = Repeat(_time, duration);
        EmitBursts(0.0f, _time);
    } else if (_time >= duration) {
        _emitting = false;
    }
}

void ParticleSystem::EmitBursts(float from, float to) {
    const auto emitIfDue = [&](const ParticleBurst& due) {
        // The end is left out, so a burst on the border of two steps fires once: one at 0.5
        // belongs to the step from 0.5, not to the step up to it.
        if (from <= due.time && due.time < to) {
            Emit(due.count);
        }
    };
    emitIfDue({0.0f, burst});
    std::ranges::for_each(bursts, emitIfDue);
}

void ParticleSystem::Spawn(Vec3 shift) {
    // A full system drops the newcomer before any random number is drawn.
    if (std::ssize(_particles) >= maxParticles) {
        return;
    }
    const Ray birth = DrawBirth(*this, _random);
    Particle& particle = _particles.emplace_back();
    particle.position = birth.origin;
    particle.velocity = birth.direction * Draw(_random, speed);
    particle.startLifetime = Draw(_random, lifetime);
    particle.remainingLifetime = particle.startLifetime;
    particle.size = Draw(_random, size);
    particle.angle = Draw(_random, rotation);
    particle.spin = Draw(_random, spin);
    particle.axis = _random.OnUnitSphere();
    particle.color = colors.empty() ? kWhite : colors[_random.Next() % colors.size()];
    // World particles take the object's pose and scale at birth and no longer follow it. Local
    // ones ignore the shift, as they move with the object.
    if (space == Space::World) {
        particle.position = GetTransform().PointToWorld(particle.position) + shift;
        particle.velocity = GetTransform().DirectionToWorld(particle.velocity) * WorldScale();
        particle.size *= WorldScale();
    }
}

Mat4 ParticleSystem::MeshPose(const Particle& seen) const {
    Vec3 scale(seen.size);
    Quat turn = AngleAxis(seen.angle, seen.axis);
    if (facing == ParticleFacing::Velocity) {
        // Spins about the particle's own y axis first, then tips that axis along the flight, so
        // the stretch on y lengthens it that way.
        turn = FromToRotation(kUp, seen.velocity) * AngleAxis(seen.angle, kUp);
        scale.y += stretch * glm::length(seen.velocity);
    } else if (facing == ParticleFacing::Flat) {
        turn = GetTransform().Rotation() * AngleAxis(seen.angle, kUp);
    }
    return glm::scale(glm::translate(Mat4(), seen.position) * glm::mat4_cast(turn), scale);
}

void ParticleSystem::SubmitSprite(DrawList& list, const Particle& seen) const {
    const DrawView& view = list.View();
    Vec3 right;
    Vec3 up;
    // A particle at rest has no heading, so it is drawn like one that faces the camera.
    if (facing == ParticleFacing::Velocity && seen.velocity != kZero) {
        const Vec3 sight = Normalized(seen.position - view.position);
        // Only flight across the line of sight can be seen as length. With size 0.3, stretch 0.1
        // and 5 metres a second straight across, the sprite is 0.3 + 0.5 = 0.8 long and still 0.3
        // wide.
        const Vec3 flight = ProjectOnPlane(seen.velocity, sight);
        up = Normalized(flight) * seen.size + flight * stretch;
        right = glm::cross(Normalized(flight), sight) * seen.size;
    } else {
        const bool isFlat = facing == ParticleFacing::Flat;
        // The quarter turn lays the sprite into the object's x and z; otherwise it takes the
        // camera's rotation and stays parallel to the picture.
        const Quat plane =
            isFlat ? GetTransform().Rotation() * AngleAxis(90.0f, kRight) : view.rotation;
        const Quat turn = plane * AngleAxis(seen.angle, kForward);
        right = turn * kRight * seen.size;
        up = turn * kUp * seen.size;
    }
    // A sprite is given by its left and right edges, each as a middle point and half its height.
    list.AddSprite({seen.position - right * 0.5f, up * 0.5f, seen.color},
                   {seen.position + right * 0.5f, up * 0.5f, seen.color});
}

Mat4 ParticleSystem::ToWorld() const {
    return space == Space::Local ? GetTransform().Matrix() : Mat4();
}

float ParticleSystem::WorldScale() const {
    // The mean over the axes, with mirrored ones counted as positive: (1, -2, 3) gives 2.
    return glm::dot(glm::abs(GetTransform().Scale()), kOne) / 3.0f;
}

}  // namespace engine
