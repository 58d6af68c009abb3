#pragma once

#include "engine/render/Gizmos.h"
#include "engine/scene/Instantiate.h"
#include "foundation/scene/TransformExtensions.h"
#include "kit/weapons/ProjectileBase.h"
#include "kit/weapons/Targets.h"
#include "kit/weapons/WeaponBase.h"

namespace kit {

/// Fires projectiles of class T, with stats of class U, level toward the nearest living opponent in
/// its range box. It reloads before its first shot, and after every attempt, target or not.
template <std::derived_from<ProjectileBase> T, std::derived_from<StatBase> U>
class ProjectileEmitWeapon : public WeaponBase, public engine::IDrawsGizmos {
public:
    static void Describe(engine::Type<ProjectileEmitWeapon>& type) {
        type.template Extends<WeaponBase>();
        type.Field("_template", &ProjectileEmitWeapon::_template);
        type.Field("IsAutoShot", &ProjectileEmitWeapon::IsAutoShot);
        type.Operation("SetIsAutoShot", &ProjectileEmitWeapon::SetIsAutoShot);
        type.Operation("RequestShot", &ProjectileEmitWeapon::RequestShot);
    }

    virtual const U& Stat() const = 0;
    const StatBase& BaseStats() const final { return Stat(); }
    engine::Ref<T> Template() const { return _template; }
    engine::Bounds Bound() const { return Stat().RangeAround(GetTransform().Position()); }

    bool CanShot() const { return IsShot() && !_reload.IsRunning(); }

    /// Aims and shoots, if it can.
    void RequestShot() {
        if (CanShot()) {
            _reload = StartRoutine(Reload());
            AimAndShoot();
        }
    }

    /// Fires at once along the world's x and z, and spends a charge.
    virtual void Shot(engine::Vec2 direction, engine::Ref<engine::Transform> target) {
        _dir = {direction.x, 0.0f, direction.y};
        const engine::Ref<T> projectile =
            engine::Instantiate(_template, GetTransform().Position(), engine::LookRotation(_dir));
        engine::Transform& transform = projectile->GetTransform();
        transform.SetLocalScale(transform.LocalScale() * Stat().ScaleMultiplay());
        projectile->InitBase(CurrentTeam(), Stat(), AttachedSpell().Data(), target);
        OnEmitBullet(projectile);
        SpendCharge();
    }

    /// The living in the range box. Built on first use.
    const foundation::IterationFilter<combat::Damageable>& FindEnemyFilter() {
        if (_findEnemyFilter.Conditions.empty()) {
            _findEnemyFilter.Where([this](const combat::Damageable& candidate) {
                return candidate.IsAlive() && Bound().Contains(candidate.GetTransform().Position());
            });
        }
        return _findEnemyFilter;
    }

    void SetIsAutoShot(bool value) { IsAutoShot = value; }

    bool IsAutoShot = true;  ///< Whether it requests a shot in every physics step.

protected:
    void OnStartUse_Internal() override { _reload = StartRoutine(Reload()); }
    void OnStartShot() override {}
    void OnEndShot() override {}
    virtual void OnEmitBullet(engine::Ref<T> projectile) = 0;

private:
    void OnPhysicsStep() final {
        if (IsAutoShot) {
            RequestShot();
        }
    }

    void OnDrawGizmos() final {
        engine::Gizmos::SetColor(engine::kBlue);
        engine::Gizmos::DrawRay(GetTransform().Position(), _dir);
    }

    engine::Routine Reload() { co_await engine::Seconds(Stat().ShotDelay()); }

    void AimAndShoot() {
        const engine::Vec3 here = GetTransform().Position();
        const auto target = foundation::TransformExtensions::FindClosed(OpponentsOf(CurrentTeam()),
                                                                        here, FindEnemyFilter());
        if (target) {
            const engine::Vec3 offset = target->GetTransform().Position() - here;
            Shot(engine::Normalized(engine::Vec2(offset.x, offset.z)), target->GetTransform());
            InvokeShotEvent();
        }
    }

    engine::Ref<T> _template;
    engine::RoutineHandle _reload;
    foundation::IterationFilter<combat::Damageable> _findEnemyFilter;
    engine::Vec3 _dir;  ///< Of the last shot.
};

}  // namespace kit
