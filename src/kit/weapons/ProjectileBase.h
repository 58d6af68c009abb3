#pragma once

#include <memory>
#include <optional>

#include "combat/damage/Damageable.h"
#include "engine/physics/ContactListener.h"
#include "engine/physics/RigidBody.h"
#include "kit/spells/SpellData.h"

namespace kit {

/// Moves in every physics step until it leaves the range box around its first position, and meets
/// the entities of other teams. Its object has a rigid body and a trigger; a target has its
/// Damageable on the object of the collider that is touched.
class ProjectileBase : public engine::Component, public engine::IContactListener {
public:
    /// To be called before its first step.
    void InitBase(combat::Team team, const StatBase& stat,
                  std::shared_ptr<const SpellDataBase<>> spell,
                  engine::Ref<engine::Transform> target);

    engine::RigidBody& Rb() const { return *_rb; }
    const StatBase& Stat() const { return engine::Required(_stat); }
    const SpellDataBase<>& SpellData() const { return engine::Required(_spellData); }
    /// What it was aimed at.
    engine::Ref<engine::Transform> Target() const { return _target; }
    /// The sum of what MoveTick gave.
    float CoveredDistance() const { return _coveredDistance; }
    float CoverDistanceNormal() const { return _coveredDistance / Stat().CircularDistance(); }

    combat::Team Team = combat::Team::Player;  ///< Neitral hits every side.

protected:
    virtual void OnInitBase() {}
    /// One step of `dt` seconds. Gives the distance covered.
    virtual float MoveTick(float dt, float speed) = 0;
    virtual void OnEnterToTarget(combat::Damageable& target) = 0;

    /// Destroys its object. It neither moves nor hits in the steps that are left of this frame.
    void Finish();

    /// Throws a NullReferenceError when the spell's data is of another class.
    template <class T>
    const T& SpellDataAs() const {
        return engine::Required(dynamic_cast<const T*>(_spellData.get()));
    }

private:
    void OnCreate() final { _rb = GetComponent<engine::RigidBody>(); }
    void OnStart() final;
    void OnPhysicsStep() final;
    void OnTriggerEnter(engine::Collider& other) final;

    engine::Ref<engine::RigidBody> _rb;
    std::shared_ptr<const SpellDataBase<>> _spellData;
    std::optional<StatBase> _stat;  ///< A kind reads its further stats from the spell.
    engine::Ref<engine::Transform> _target;
    float _coveredDistance = 0.0f;
    engine::Vec3 _startPos;
    bool _isFinished = false;
};

}  // namespace kit
