#pragma once

#include "foundation/actions/ActionBase.h"

namespace meta {

/// A lock in the scene, which shows its state through actions. The state is not saved.
class MonoUnlock : public engine::Component {
public:
    struct UnlockableCallbacks {
        static void Describe(engine::Type<UnlockableCallbacks>& type);

        engine::Ref<foundation::ActionBase> locked;
        engine::Ref<foundation::ActionBase> unlocked;
    };

    static void Describe(engine::Type<MonoUnlock>& type);

    // These fire their action only when the state changes.
    virtual void Unlock();
    virtual void Lock();
    virtual bool IsLocked() const { return IsLockedInternal; }

    // These fire their action, and leave the state alone.
    void OnUnlock() { foundation::FireIfSet(callbacks.unlocked); }
    void OnLock() { foundation::FireIfSet(callbacks.locked); }

    bool IsLockedAtStart = false;
    UnlockableCallbacks callbacks;

protected:
    void OnCreate() override { Enter(IsLockedAtStart); }

    bool IsLockedInternal = false;

private:
    void Enter(bool locked);
};

}  // namespace meta
