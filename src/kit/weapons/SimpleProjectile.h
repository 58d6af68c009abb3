#pragma once

#include "kit/weapons/ProjectileBase.h"

namespace kit {

/// Flies straight ahead, and ends at its first hit. However it ends, it leaves one hit effect.
class SimpleProjectile : public ProjectileBase {
public:
    static void Describe(engine::Type<SimpleProjectile>& type);

    /// With `isDamageOrHeal` it damages by `value`; without, it heals.
    void Init(int value, bool isDamageOrHeal);

    /// May be unset. A copy must remove itself.
    engine::Ref<engine::Object> HitTemplate() const { return _hitTemplate; }

protected:
    void OnDestroy() override { PlayHitEffect(); }

    float MoveTick(float dt, float speed) override;
    void OnEnterToTarget(combat::Damageable& target) override;
    /// Damage pushes the target away from here.
    virtual void DealDamage(combat::Damageable& target);

    void PlayHitEffect() const;
    /// A horizontal unit vector; zero for a target straight above or below.
    engine::Vec3 LevelDirectionTo(const combat::Damageable& target) const;

private:
    engine::Vec3 OffsetTo(const combat::Damageable& target) const;

    engine::Ref<engine::Object> _hitTemplate;
    int _damage = 0;
    bool _isDamageOrHeal = false;
};

}  // namespace kit
