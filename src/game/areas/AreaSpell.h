#pragma once

#include "engine/scene/Component.h"
#include "foundation/events/EventDisposal.h"

namespace game {

class SpellController;

/// What the area spells share: from their creation a drag turns the player, and they last until
/// "EndAOE" or "StartMove".
class AreaSpell : public engine::Component {
public:
    static void Describe(engine::Type<AreaSpell>& type);

protected:
    AreaSpell() = default;

    void OnCreate() override;
    void OnDestroy() override { _disposal.Dispose(); }

private:
    engine::Ref<SpellController> _spellController;
    foundation::EventDisposal _disposal;
};

/// An area spell that also has the player steered by the stick while it exists.
class SteeredAreaSpell : public AreaSpell {
protected:
    SteeredAreaSpell() = default;

    void OnCreate() override;
    void OnDestroy() override;
};

/// The fire area. Its damage comes from the ContinousDamageCollider of its template.
class FireAOEComponent : public SteeredAreaSpell {};

class GravityPoint;

/// The gravity area: puts its point over the nearest enemy, if there is one.
class GravityAOEComponent : public SteeredAreaSpell {
public:
    static void Describe(engine::Type<GravityAOEComponent>& type);

private:
    void OnCreate() override;
    void OnFrame() override;

    engine::Ref<GravityPoint> _gravityPoint;
};

/// When created, turns its object to a far point of the world in the direction the player faces.
class Collided : public engine::Component {
public:
    static void Describe(engine::Type<Collided>& type);

private:
    void OnCreate() override;

    engine::Ref<SpellController> _spellController;  ///< Has no effect.
};

}  // namespace game
