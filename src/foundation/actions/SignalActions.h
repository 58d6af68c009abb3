#pragma once

#include "engine/data/Callbacks.h"
#include "foundation/actions/ActionBase.h"

namespace foundation {

/// Calls what code gave it, if anything.
class CallbackAction : public ActionBase {
public:
    void Init(engine::Action callback) { _callback = std::move(callback); }
    void Fire() override { _callback(); }

private:
    engine::Action _callback;
};

/// Calls what data wired to it.
class SendCallbackEventAction : public ActionBase {
public:
    static void Describe(engine::Type<SendCallbackEventAction>& type);
    void Fire() override { _onFire.Invoke(); }

private:
    engine::Callbacks<> _onFire;
};

/// Says in the log that it fired.
class DebugAction : public ActionBase {
public:
    void Fire() override;
};

}  // namespace foundation
