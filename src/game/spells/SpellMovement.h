#pragma once

#include "engine/scene/Component.h"

namespace combat {
class ManualMovementController;
}

namespace game {

class SpellController;

/// Moves a spell in a straight line, by at most a metre in each physics step, while enabled.
class StraightSpellMovement : public engine::Component {
public:
    static void Describe(engine::Type<StraightSpellMovement>& type);

    /// Only has the spell face the way it goes; it does not undo StopMovement.
    void StartMovement();
    /// Ends the flight.
    void StopMovement();

protected:
    StraightSpellMovement() = default;

    /// `direction` is a unit vector.
    void Step(engine::Vec3 direction);

private:
    engine::Ref<combat::ManualMovementController> _movementController;
};

/// Flies toward where a part of the nearest enemy was when the spell was made. It does not home,
/// but a tap on a barrel turns it there.
class SpellMovement : public StraightSpellMovement {
public:
    static void Describe(engine::Type<SpellMovement>& type);

    /// Turns the flight toward a point.
    void SetTarget(engine::Vec3 point);
    /// Undoes StopMovement, unless the spell has exploded.
    void Resume();
    /// Whether it looked for an enemy and there was none.
    bool FoundNoTarget() const { return _foundNoTarget; }

    engine::Ref<engine::Transform> Target;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnPhysicsStep() override;
    void OnDestroy() override;

    engine::Ref<SpellController> _spellController;
    bool _isAOE = false;  ///< It does not move at all.

    engine::Vec3 _direction;
    bool _foundNoTarget = false;
};

/// An icicle: it falls straight down.
class IceSpellMovement : public StraightSpellMovement {
private:
    void OnCreate() override;
    void OnPhysicsStep() override { Step(engine::kDown); }
};

}  // namespace game
