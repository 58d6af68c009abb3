/*
 * Drives a projectile from launch to destruction. InitBase must come first, as the physics step
 * reads the stats it stores; each step moves through the subclass's MoveTick, then tests the
 * range. Leaving that range ends it through Finish, whose flag blocks later moves and hits.
 */
#include "kit/weapons/ProjectileBase.h"

#include <utility>

#include "engine/physics/Collider.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

namespace kit {

void ProjectileBase::InitBase(combat::Team team, const StatBase& stat,
                              std::shared_ptr<const SpellDataBase<>> spell,
                              engine::Ref<engine::Transform> target) {
    _spellData = std::move(spell);
    Team = team;
    _stat = stat;
    _target = target;
    // Runs last, so the hook can already read Stat(), SpellData() and Target().
    OnInitBase();
}

void ProjectileBase::Finish() {
    _isFinished = true;
    engine::Destroy(GetObject());
}

void ProjectileBase::OnStart() {
    _startPos = GetTransform().Position();
}

void ProjectileBase::OnPhysicsStep() {
    if (_isFinished) {
        return;
    }
    _coveredDistance += MoveTick(engine::Time::Delta(), Stat().ShotSpeed());
    // Tested after the move, and against the position found in OnStart, not the distance covered.
    if (!Stat().RangeAround(_startPos).Contains(GetTransform().Position())) {
        Finish();
    }
}

void ProjectileBase::OnTriggerEnter(engine::Collider& other) {
    const auto target = other.GetComponent<combat::Damageable>();
    if (!_isFinished && target && (Team == combat::Team::Neitral || Team != target->GetTeam())) {
        OnEnterToTarget(*target);
    }
}

}  // namespace kit
