/*
 * Carries a hit through to its consequences, and keeps the lists of enabled entities that the
 * static getters hand out. Both TryDealDamage overloads, and the kill methods through them, meet
 * in TakeHit, which filters the hit, lowers the health through LoseHealth, reaches Die at once or
 * by a delayed call, and then runs the effects. Death is recorded in _isAlive and not in the
 * health, so an entity can stand at zero with its death still pending.
 */
#include "combat/damage/Damageable.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <stdexcept>

#include "combat/damage/DamageEffect.h"
#include "combat/damage/DamageReceiver.h"
#include "engine/core/Global.h"
#include "engine/physics/RigidBody.h"
#include "meta/Saturate.h"
#include "meta/economy/Currency.h"
#include "meta/tracking/VariableTracker.h"
#include "shell/loop/Player.h"
#include "shell/sound/SoundPlayer.h"

namespace combat {
namespace {

// The delayed death is registered, queued, queried and cancelled by this name, so all four uses
// must agree.
constexpr std::string_view kDie = "Die";

/// The enabled entities of each team.
class Teams {
public:
    const Damageable::List& Members(Team team) const { return _members[IndexOf(team)]; }
    const Damageable::List& BothSides() const { return _bothSides; }

    void Add(Damageable& entity) {
        _members[IndexOf(entity.GetTeam())].push_back(entity);
        JoinSides();
    }

    void Remove(Damageable& entity) {
        std::erase(_members[IndexOf(entity.GetTeam())], engine::Ref(entity));
        JoinSides();
    }

private:
    static std::size_t IndexOf(Team team) {
        // A value with no name is refused before it can index past the array. The declared teams
        // count up from 0, so each value is its own index.
        if (engine::EnumName(team).empty()) {
            throw std::out_of_range("team");
        }
        return static_cast<std::size_t>(team);
    }

    // Rebuilt on each change so that BothSides can return a reference. With players A and B and
    // enemy C it holds A, B, C; Neitral members are left out.
    void JoinSides() {
        const Damageable::List& enemies = Members(Team::Enemy);
        _bothSides = Members(Team::Player);
        _bothSides.insert(_bothSides.end(), enemies.begin(), enemies.end());
    }

    std::array<Damageable::List, engine::EnumMembers<Team>().size()> _members;
    Damageable::List _bothSides;
};

engine::Global<Teams> allDamageableByTeam;
engine::Global<Damageable::GlobalEvents> globalEvents;

}  // namespace

void Damageable::Events::Describe(engine::Type<Events>& type) {
    type.Field("OnDead", &Events::OnDead);
    type.Field("OnTakeDamage", &Events::OnTakeDamage);
    type.Field("OnHeal", &Events::OnHeal);
}

void Damageable::Describe(engine::Type<Damageable>& type) {
    type.Namespace("Core.Damageables");
    type.Field("Team", &Damageable::_team);
    type.Field("_body", &Damageable::_body);
    type.Field("Health", &Damageable::_health);
    type.Field("IsImmortal", &Damageable::IsImmortal);
    type.Field("_effects", &Damageable::_effects);
    type.Field("_currency", &Damageable::_currency);
    type.Field("_reward", &Damageable::_reward);
    type.Field("_events", &Damageable::_events);
    type.Operation("ChangeTeam", &Damageable::ChangeTeam);
    type.Operation("SetImmortal", &Damageable::SetImmortal);
    type.Operation("TryKill", &Damageable::TryKill);
    type.PlainOperation("ForceKill", &Damageable::ForceKill);
    type.Operation<float>("ForceKill", &Damageable::ForceKill);
    type.Operation("ResetHealth", &Damageable::ResetHealth);
    type.Operation(kDie, &Damageable::Die);
}

Damageable::GlobalEvents& Damageable::Any() {
    return *globalEvents;
}

const Damageable::List& Damageable::GetAll(Team team) {
    return allDamageableByTeam->Members(team);
}

const Damageable::List& Damageable::GetAllEnemiesOfTeam(Team team) {
    return team == Team::Neitral ? allDamageableByTeam->BothSides() : GetAll(team);
}

void Damageable::ChangeTeam(Team team) {
    if (team == _team) {
        return;
    }
    // Remove searches the list of the present team, so it must run before _team changes, or the
    // old list would keep a stale entry. For a disabled entity it finds nothing to erase.
    allDamageableByTeam->Remove(*this);
    _team = team;
    if (IsActiveAndEnabled()) {
        allDamageableByTeam->Add(*this);
    }
}

void Damageable::TryDealDamage(int value, Team team, const DamageParameterList& damageParameters) {
    // No delay is not the same as a delay of 0: nullopt makes TakeHit call Die itself, while 0
    // still goes through CallAfter.
    TakeHit(value, team, false, std::nullopt, damageParameters);
}

void Damageable::TryDealDamage(int value, Team team, bool withoutAnim, float delayDie,
                               const DamageParameterList& damageParameters) {
    TakeHit(value, team, withoutAnim, delayDie, damageParameters);
}

bool Damageable::IsDeathPending() const {
    // The queued call alone proves nothing, since an immediate hit can kill during the delay and
    // leave that call behind.
    return _isAlive && IsCallPending(kDie);
}

bool Damageable::TryKill(float delayEvent) {
    // Asks for exactly what is left, so 70 health gets a hit of 70. Being Neitral, it passes the
    // team check whatever side the entity is on.
    TryDealDamage(_health->Current(), Team::Neitral, true, delayEvent, {});
    return !IsImmortal;
}

void Damageable::ForceKill(float eventDelay) {
    // Lifted only while the hit is taken. Die does not look at the flag, so a delayed death still
    // comes after it is restored.
    const bool wasImmortal = std::exchange(IsImmortal, false);
    TryKill(eventDelay);
    IsImmortal = wasImmortal;
}

void Damageable::Heal(int value, Team team) {
    if (team != _team) {
        return;
    }
    // Added in 64 bits, so a large heal cannot overflow int before Saturate receives the sum.
    _health->Set(meta::Saturate(std::int64_t{_health->Current()} + value));
    Healed.Invoke(value);
    _events.OnHeal.Invoke();
}

void Damageable::ResetHealth() {
    // Die looks only at _isAlive, so a death left in the queue would strike the revived entity.
    CancelCalls(kDie);
    if (_health) {
        _health->ResetCurrent();
    }
    _isAlive = true;
}

void Damageable::OnCreate() {
    _body->Init(this);
    // Collected once, so a reaction added to the object later is not called.
    _damageableEffects = (_effects ? *_effects : GetObject()).GetComponents<DamageEffect>();
    ResetHealth();
}

void Damageable::OnEnable() {
    // Listed before the event and, in OnDisable, unlisted before it, so listeners find the entity
    // in GetAll on enabling and no longer on disabling.
    allDamageableByTeam->Add(*this);
    Any().OnCreate.Invoke(*this);
    meta::VariableTracker::BindKey(std::string(EnemyKillsAnalyticsKey));
}

void Damageable::OnDisable() {
    allDamageableByTeam->Remove(*this);
    Any().OnDestroy.Invoke(*this);
}

void Damageable::TakeHit(int value, Team team, bool withoutAnim, std::optional<float> delayDie,
                         const DamageParameterList& damageParameters) {
    // Enemy on Enemy stops here, before the effects too, but Neitral on Neitral goes on.
    if (IsImmortal || (team == _team && team != Team::Neitral)) {
        return;
    }
    if (value != 0) {
        LoseHealth(value, withoutAnim);
        // Tested after LoseHealth has run its listeners, so one that has already healed or killed
        // the entity is taken into account.
        if (_isAlive && _health->Current() == 0) {
            if (delayDie) {
                CallAfter(*delayDie, kDie);
            } else {
                Die();
            }
        }
    }
    for (const engine::Ref<DamageEffect>& effect : _damageableEffects) {
        if (effect) {
            effect->OnDamageTook(value, team, _health->Current(), damageParameters);
        }
    }
}

void Damageable::LoseHealth(int value, bool withoutAnim) {
    // Comes before the _isAlive test, so a hit on a dead enemy is heard as well.
    if (_team == Team::Enemy && !shell::Player::Instance()->AOECast) {
        shell::SoundPlayer::PlaySoundFx("EnemyHit");
    }
    const int before = _health->Current();
    _health->Set(meta::Saturate(std::int64_t{before} - value));
    if (!_isAlive) {
        return;
    }
    // Reports the measured loss: a hit of 50 that takes the health from 30 to 0 gives 30.
    DamageTook.Invoke(before - _health->Current());
    Any().OnTakeDamageGlobal.Invoke(*this);
    if (!withoutAnim) {
        _events.OnTakeDamage.Invoke();
    }
}

void Damageable::Die() {
    // Every hit on an entity whose death is pending asks for that death again.
    if (!std::exchange(_isAlive, false)) {
        return;
    }
    if (_team == Team::Enemy) {
        shell::SoundPlayer::PlaySoundFx("EnemyDie");
    }
    // _isAlive is already false, so a listener that deals more damage cannot cause a second death
    // or reward.
    _events.OnDead.Invoke();
    Died.Invoke(*this);
    if (_currency) {
        _currency->Add(_reward);
    }
    // Frees the body to move and turn on every axis.
    GetComponent<engine::RigidBody>()->SetConstraints(engine::BodyConstraints::None);
}

}  // namespace combat
