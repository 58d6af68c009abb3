#pragma once

#include "combat/damage/Elements.h"
#include "combat/damage/IDamageParameter.h"
#include "engine/data/Callbacks.h"
#include "foundation/events/EventDisposal.h"
#include "foundation/timing/ExtendedComponent.h"

namespace shell {
class TransientVibrationAction;
}

namespace game {

class ContinousDamageCollider;
class DealDamageOnExplosion;
class ExplosionComponent;
class IceAOEComponent;
class SpellMovement;
class SpellVisual;

/// The root of a spell: limits its life and explodes it, once. It is enabled until then.
///
/// A spell that found no enemy to aim at explodes where it is, as soon as it has been released.
class SpellController : public foundation::ExtendedComponent {
public:
    static void Describe(engine::Type<SpellController>& type);

    /// Unless `isAoe`, this disallows attacks for a moment.
    void Init(const combat::DamageParameterList& parameters, float power, bool isAoe,
              combat::HandType hand);
    void InvokeExplosion();
    /// Allows attacks again.
    void Allowed();
    /// Explodes the spell unless it already has, and destroys it.
    void Ended();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    engine::Ref<SpellMovement> _movement;
    engine::Ref<SpellVisual> _visual;
    engine::Ref<ExplosionComponent> _explosion;
    engine::Ref<DealDamageOnExplosion> _explosionAction;
    engine::Ref<shell::TransientVibrationAction> _vibrationAction;
    // These four are optional.
    engine::Ref<ContinousDamageCollider> _continousDamageCollider;
    engine::Ref<IceAOEComponent> _ice;
    engine::Ref<engine::Object> _effects;    ///< Switched off on creation.
    engine::Ref<engine::Object> _fustSpell;  ///< Has no effect.

    // Seconds of game time.
    float _lifeTimeAfterExplode = 5.0f;
    float _timeToNextShoot = 0.25f;
    float _lifeTime = 0.0f;  ///< 0 or less is for ever.
    bool _isAOE = false;     ///< It stays after exploding.
    engine::Callbacks<> _onExplode;

    foundation::EventDisposal _disposal;
};

}  // namespace game
