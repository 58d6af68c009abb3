/*
 * Listens for spell explosions while enabled, and answers each by slowing time and booking the
 * recovery. The subscription lives in `_disposal`, filled on enabling and emptied on disabling.
 */
#include "game/feel/SlowDownTimeAfterSpellExplodes.h"

#include "foundation/events/EventManager.h"
#include "game/feel/TimeStopper.h"
#include "game/spells/SpellEvents.h"
#include "shell/levels/LevelManager.h"

namespace game {

void SlowDownTimeAfterSpellExplodes::Describe(engine::Type<SlowDownTimeAfterSpellExplodes>& type) {
    type.Field("_slowDownTimeDuration", &SlowDownTimeAfterSpellExplodes::_slowDownTimeDuration);
}

void SlowDownTimeAfterSpellExplodes::OnEnable() {
    foundation::EventManager::Add(SpellEvents::Exploded,
                                  {this, &SlowDownTimeAfterSpellExplodes::OnExploded})
        .AddTo(_disposal);
}

void SlowDownTimeAfterSpellExplodes::OnDisable() {
    _disposal.Dispose();
}

void SlowDownTimeAfterSpellExplodes::OnExploded() {
    if (shell::LevelManager::IsTutorialLevelIndex(shell::LevelManager::CurrentLevelIndex())) {
        return;
    }
    TimeStopper& time = *TimeStopper::Instance();
    time.SlowDownTime();
    // The delay is itself slowed: if the scale held at 0.5, a duration of 1 would last 2 real
    // seconds.
    InvokeAtTime(_slowDownTimeDuration, {&time, &TimeStopper::RecoverTime});
}

}  // namespace game
