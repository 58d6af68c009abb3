#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "combat/damage/IDamageable.h"
#include "combat/health/HealthComponent.h"
#include "engine/data/Callbacks.h"
#include "engine/scene/Transform.h"

namespace meta {
class Currency;
}

namespace combat {

class DamageEffect;

/// A hittable entity: the player, an enemy, a hostage, a barrel. Its object also has a rigid body.
///
/// A hit is ignored by the immortal and by the source's own team. Any other lowers the health,
/// raises DamageTook, kills at zero, and only then runs the entity's DamageEffects, which therefore
/// also see hits of 0 and hits on the dead. An entity dies once, until ResetHealth revives it.
class Damageable : public engine::Component, public IDamageable, public IHealable {
public:
    using List = std::vector<engine::Ref<Damageable>>;

    struct Events {
        static void Describe(engine::Type<Events>& type);

        engine::Callbacks<> OnDead;
        engine::Callbacks<> OnTakeDamage;
        engine::Callbacks<> OnHeal;
    };

    /// What is raised for every entity.
    struct GlobalEvents {
        engine::Event<Damageable&> OnCreate;   ///< It was enabled.
        engine::Event<Damageable&> OnDestroy;  ///< It was disabled.
        engine::Event<Damageable&> OnTakeDamageGlobal;
    };

    static constexpr std::string_view EnemyKillsAnalyticsKey = "Enemy Kills";

    static void Describe(engine::Type<Damageable>& type);

    static GlobalEvents& Any();

    /// The enabled members of a team, dead ones too, in the order they were enabled. The list is
    /// live: walk a copy when the walk may enable or disable entities.
    static const List& GetAll(Team team);
    /// The members of that very team, so pass the opposing one for opponents; for Neitral, the
    /// Player team followed by the Enemy team. Live, like GetAll.
    static const List& GetAllEnemiesOfTeam(Team team);

    Team GetTeam() const { return _team; }
    void ChangeTeam(Team team);

    engine::Ref<HealthComponent> Health() const { return _health; }
    engine::Ref<DamageReceiver> GetDamageReceiver() const override { return _body; }

    /// Still true at zero health while a delayed death is pending.
    virtual bool IsAlive() const { return _isAlive; }
    bool IsDeathPending() const;
    void SetImmortal(bool immortal) { IsImmortal = immortal; }

    /// A hit that kills before it returns.
    void TryDealDamage(int value, Team team, const DamageParameterList& damageParameters) override;
    /// A hit that kills `delayDie` seconds of game time later, in a later frame even for 0.
    /// `withoutAnim` skips the wired OnTakeDamage calls.
    virtual void TryDealDamage(int value, Team team, bool withoutAnim, float delayDie,
                               const DamageParameterList& damageParameters);

    /// Takes all the health, with the death after the delay. False for the immortal.
    bool TryKill(float delayEvent);
    /// The same, whether immortal or not.
    void ForceKill(float eventDelay);
    void ForceKill() final { ForceKill(0.0f); }

    /// Only from the entity's own team. It does not revive.
    void Heal(int value, Team team) override;
    /// Fills the health and revives.
    virtual void ResetHealth();

    bool IsImmortal = false;
    /// The velocity that the corpse starts with, in m/s; written by whatever deals the damage.
    engine::Vec3 RagdollDirection;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    /// With no `delayDie`, a killing hit kills at once.
    void TakeHit(int value, Team team, bool withoutAnim, std::optional<float> delayDie,
                 const DamageParameterList& damageParameters);
    void LoseHealth(int value, bool withoutAnim);
    void Die();

    Team _team = Team::Player;
    engine::Ref<DamageReceiver> _body;
    engine::Ref<HealthComponent> _health;
    engine::Ref<engine::Object> _effects;  ///< Holds the reactions; when unset, this object does.
    engine::Ref<meta::Currency> _currency;
    int _reward = 0;  ///< Added to the currency on death.
    Events _events;

    bool _isAlive = false;
    std::vector<engine::Ref<DamageEffect>> _damageableEffects;
};

}  // namespace combat
