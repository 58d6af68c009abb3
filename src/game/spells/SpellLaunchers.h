#pragma once

#include "engine/scene/Component.h"

namespace game {

class SpellMovement;

/// Sends a spell on its way, facing the enemy chosen last if there is one.
class SpellLauncher : public engine::Component {
public:
    static void Describe(engine::Type<SpellLauncher>& type);

    engine::Ref<SpellMovement> Movement() const { return _movement; }
    void LaunchSpell();

protected:
    SpellLauncher() = default;

private:
    virtual void OnSpellLaunched() {}

    engine::Ref<SpellMovement> _movement;
};

class SpellInstantLaunch : public SpellLauncher {
private:
    void OnStart() override;
};

/// Holds the spell until the next press, when the press that cast it is already over.
class SpellDelayedLaunch : public SpellLauncher {
private:
    void OnStart() override;
    void OnFrame() override;
    void OnSpellLaunched() override;

    bool _delayed = false;
};

}  // namespace game
