#pragma once

#include "engine/time/Disposable.h"
#include "foundation/actions/ActionBase.h"

namespace foundation {

/// Fires its action, then refuses to for a while.
class CooldownAction : public ActionBase {
public:
    static void Describe(engine::Type<CooldownAction>& type);
    void Fire() override;

    bool IsInCooldown() const { return _isInCooldown; }
    /// The timer runs on, and ends whichever cooldown there is when it elapses.
    void ClearCooldown() { _isInCooldown = false; }

    float Delay = 0.0f;  ///< Seconds of game time.

private:
    engine::Ref<ActionBase> _action;
    bool _isInCooldown = false;
    engine::CompositeDisposable _timers;
};

/// Fires its action later, once for each time it is fired; never after it has been destroyed.
class DelayedAction : public ActionBase {
public:
    static void Describe(engine::Type<DelayedAction>& type);
    void Fire() override;

    /// Stops the newest pending run, as being disabled does.
    void Clear();

private:
    void OnDisable() override { Clear(); }

    float _delay = 1.0f;  ///< Seconds of game time.
    engine::Ref<ActionBase> _action;
    engine::RoutineHandle _pending;
};

/// Stops game time for some frames, then sets the time scale to 1.
///
/// Only an enabled one counts frames, so only that begins a pause, and disabling it ends the pause.
class HitPauseAction : public ActionBase {
public:
    static void Describe(engine::Type<HitPauseAction>& type);
    void Fire() override;

private:
    void OnFrame() override;
    void OnDisable() override;

    int _framesToPause = 5;
    int _counter = 0;  ///< Frames left; 0 between pauses.
};

}  // namespace foundation
