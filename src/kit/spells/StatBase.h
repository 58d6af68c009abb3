#pragma once

#include "engine/core/Geometry.h"
#include "engine/data/Type.h"

namespace kit {

/// The numbers that a weapon fires with.
class StatBase {
public:
    static void Describe(engine::Type<StatBase>& type);

    virtual ~StatBase() = default;

    /// Of one hit.
    int Damage() const { return _damage; }
    /// The power of the push that a hit carries.
    float RagdollVelocity() const { return _ragdollVelocity; }
    /// Scales projectiles and beams.
    float ScaleMultiplay() const { return _scaleMultiplay; }
    /// Seconds of game time between shots, ticks or strikes.
    float ShotDelay() const { return ToSeconds(_shotDelayInMiliSecond); }
    /// Metres a second, unless the kind of projectile says otherwise.
    float ShotSpeed() const { return _shotSpeed; }
    /// Metres: how far a ring grows and a meteor is thrown.
    float CircularDistance() const { return _distance; }
    /// The size of the range box on the world's x and z, in metres.
    engine::Vec2 Distance() const { return _cubicDistance; }
    /// The charges of a new weapon.
    int BulletCount() const { return _bulletCount; }

    /// The range box; so high that heights do not count.
    engine::Bounds RangeAround(engine::Vec3 center) const;

    // No weapon reads these.
    engine::Vec2 CameraShakePowerMinMax() const { return _cameraShakePowerMinMax; }
    float CameraShakeDuration() const { return _cameraShakeDuration; }
    engine::Vec2 CubicDistanceOffset() const { return _cubicDistanceOffset; }

    static float ToSeconds(int milliseconds) { return static_cast<float>(milliseconds) / 1000.0f; }

private:
    int _damage = 0;
    float _ragdollVelocity = 0.0f;
    float _scaleMultiplay = 1.0f;
    int _shotDelayInMiliSecond = 0;
    float _shotSpeed = 0.0f;
    float _distance = 10.0f;
    engine::Vec2 _cubicDistance;
    int _bulletCount = 0;
    engine::Vec2 _cameraShakePowerMinMax;
    float _cameraShakeDuration = 0.0f;
    engine::Vec2 _cubicDistanceOffset{0.0f, 2.5f};
};

}  // namespace kit
