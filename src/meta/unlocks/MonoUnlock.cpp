/*
 * Runs a two-state lock that fires an action for the state it enters. Lock and Unlock call Enter
 * only on a real change, while creation calls it unconditionally, so the starting state fires its
 * action too.
 */
#include "meta/unlocks/MonoUnlock.h"

namespace meta {

void MonoUnlock::UnlockableCallbacks::Describe(engine::Type<UnlockableCallbacks>& type) {
    type.Field("_locked", &UnlockableCallbacks::locked);
    type.Field("_unlocked", &UnlockableCallbacks::unlocked);
}

void MonoUnlock::Describe(engine::Type<MonoUnlock>& type) {
    type.Namespace("Main.Meta.Unlocks.SceneInteraction");
    type.Field("IsLockedAtStart", &MonoUnlock::IsLockedAtStart);
    type.Field("callbacks", &MonoUnlock::callbacks);
    type.Operation("Unlock", &MonoUnlock::Unlock);
    type.Operation("Lock", &MonoUnlock::Lock);
    type.Operation("IsLocked", &MonoUnlock::IsLocked);
    type.Operation("OnUnlock", &MonoUnlock::OnUnlock);
    type.Operation("OnLock", &MonoUnlock::OnLock);
}

void MonoUnlock::Unlock() {
    if (IsLockedInternal) {
        Enter(false);
    }
}

void MonoUnlock::Lock() {
    if (!IsLockedInternal) {
        Enter(true);
    }
}

void MonoUnlock::Enter(bool locked) {
    // Set before the action fires, so an action that calls Lock or Unlock in turn is judged
    // against the new state.
    IsLockedInternal = locked;
    if (locked) {
        OnLock();
    } else {
        OnUnlock();
    }
}

}  // namespace meta
