#pragma once

#include <functional>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace foundation {

/// What every RoutineObject is, whatever its routine takes.
class RoutineObjectBase {
public:
    RoutineObjectBase(const RoutineObjectBase&) = delete;
    RoutineObjectBase& operator=(const RoutineObjectBase&) = delete;

    engine::Ref<engine::Component> Owner() const { return _owner; }
    engine::RoutineHandle Handle() const { return _handle; }

    /// Stays true when the owner's deactivation ended the routine, until the next Start or Stop.
    bool IsProcessing() const { return static_cast<bool>(_handle); }

    void Stop();

    /// Raised when the routine has run to its end; not when it was stopped or restarted.
    engine::Event<> Finished;

protected:
    explicit RoutineObjectBase(engine::Ref<engine::Component> owner) : _owner(owner) {}
    ~RoutineObjectBase() { Stop(); }

    void Restart(engine::Routine routine);

private:
    engine::Routine Process(engine::Routine routine);

    engine::Ref<engine::Component> _owner;
    engine::RoutineHandle _handle;
};

/// A routine on a component that can be stopped and started afresh. A component makes its own once
/// it has been created, not in its constructor:
///
///     std::optional<RoutineObject<>> _blink;
///     _blink.emplace(this, [this] { return Blink(); });
template <class... Args>
class RoutineObject final : public RoutineObjectBase {
public:
    using Factory = std::function<engine::Routine(Args...)>;

    RoutineObject(engine::Ref<engine::Component> owner, Factory routine)
        : RoutineObjectBase(owner), Routine(std::move(routine)) {}

    /// From the beginning, also when it is running.
    void Start(Args... args) { Restart(Routine(std::move(args)...)); }

    Factory Routine;
};

}  // namespace foundation
