#pragma once

#include <vector>

#include "combat/damage/DamageEffect.h"
#include "engine/core/Math.h"
#include "engine/data/Callbacks.h"

namespace combat {
class BloodEmitor;
}  // namespace combat

namespace engine {
class RigidBody;
}  // namespace engine

namespace game {

/// A body part that can come off. What that looks like is up to the components beside it.
class Limb : public engine::Component {
public:
    static void Describe(engine::Type<Limb>& type);

    void OnDetached() { Detached.Invoke(); }
    void OnDeactivate() { Deactivate.Invoke(); }

    engine::Ref<engine::RigidBody> Body;   ///< The one on its object.
    engine::Ref<engine::RigidBody> Dummy;  ///< That of its flying copy, once it has one.

    engine::Event<> Detached;    ///< It is cut off.
    engine::Event<> Deactivate;  ///< It vanishes, and nothing flies.

private:
    void OnCreate() override;
};

/// Has a hit with a HitParameter push the nearest limb, and cut it off if it leaves no health.
class LimbOffDamageEffect : public combat::DamageEffect {
public:
    static void Describe(engine::Type<LimbOffDamageEffect>& type);

    const std::vector<engine::Ref<Limb>>& Limbs() const { return _limbs; }
    engine::Ref<Limb> GetClosestLimb(engine::Vec3 position) const;

    void OnDamageTook(int count, combat::Team team, int health,
                      const combat::DamageParameterList& damageParameters) override;

    /// Makes it vanish.
    void DetachLimb(engine::Ref<Limb> limb) { limb->OnDeactivate(); }
    /// Cuts it off, if it is near enough to `position`.
    void DetachLimb(engine::Ref<Limb> limb, engine::Vec3 position);
    /// Makes them all vanish.
    void DeatachAllLimb();

private:
    /// Takes every limb here and below.
    void OnReset() override { _limbs = GetComponentsInChildren<Limb>(); }

    float _resistance = 1.0f;  ///< A hit must be nearer than so many metres to cut.
    std::vector<engine::Ref<Limb>> _limbs;
};

/// While enabled, throws a copy of the Limb on its object into the level when that is cut off.
class LimbDummyBehavior : public engine::Component {
public:
    static void Describe(engine::Type<LimbDummyBehavior>& type);

private:
    void OnCreate() override { _source = GetComponent<Limb>(); }
    void OnEnable() override;
    void OnDisable() override;

    void SpawnDummy();

    engine::Ref<engine::Object> _dummyTemplate;  ///< Optional.
    engine::Ref<engine::Object> _dummy;
    engine::Ref<Limb> _source;
};

/// While enabled, hides the Limb on its object when that is cut off or vanishes.
class LimbVisual : public engine::Component {
public:
    static void Describe(engine::Type<LimbVisual>& type);

    void HideUsingScale();
    void ShowUsingScale();

private:
    void OnReset() override;
    void OnCreate() override { _source = GetComponent<Limb>(); }
    void OnEnable() override;
    void OnDisable() override;

    void OnLost();

    engine::Ref<combat::BloodEmitor> _bloodEmitor;  ///< Optional.
    engine::Callbacks<> _onDetach;
    engine::Ref<Limb> _source;
};

}  // namespace game
