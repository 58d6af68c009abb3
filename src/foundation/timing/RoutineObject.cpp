#include "foundation/timing/RoutineObject.h"

namespace foundation {

void RoutineObjectBase::Stop() {
    if (_handle) {
        std::exchange(_handle, {}).Stop();
    }
}

void RoutineObjectBase::Restart(engine::Routine routine) {
    Stop();
    const engine::RoutineHandle handle = _owner->StartRoutine(Process(std::move(routine)));
    // One that never waited has finished already, and Finished may have started the next.
    if (handle.IsRunning()) {
        _handle = handle;
    }
}

engine::Routine RoutineObjectBase::Process(engine::Routine routine) {
    co_await routine;
    _handle = {};
    Finished.Invoke();
}

}  // namespace foundation
