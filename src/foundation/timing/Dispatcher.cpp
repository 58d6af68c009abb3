#include "foundation/timing/Dispatcher.h"

#include "engine/core/Global.h"
#include "foundation/timing/MainThreadQueue.h"

namespace foundation {
namespace {

engine::Global<engine::Ref<Dispatcher>> TheDispatcher;

// Not a member: another thread may not follow a Ref to the component.
engine::Global<MainThreadQueue> Queue;

void Dispatch(engine::Action action, void (MainThreadQueue::*post)(MainThreadQueue::Work)) {
    MainThreadQueue& queue = *Queue;
    if (queue.IsMainThread()) {
        Dispatcher::Instance();
        RunRequired(action);
    } else {
        (queue.*post)([action = std::move(action)] { RunRequired(action); });
    }
}

}  // namespace

engine::Ref<Dispatcher> Dispatcher::Instance() {
    engine::Ref<Dispatcher>& dispatcher = *TheDispatcher;
    if (!dispatcher) {
        dispatcher = engine::Object::Create("Dispatcher")->AddComponent<Dispatcher>();
        dispatcher->GetObject().MakePersistent();
    }
    return dispatcher;
}

void Dispatcher::Invoke(engine::Action action) {
    Dispatch(std::move(action), &MainThreadQueue::PostAndWait);
}

void Dispatcher::InvokeAsync(engine::Action action) {
    Dispatch(std::move(action), &MainThreadQueue::Post);
}

void Dispatcher::OnCreate() {
    *Queue;  // Makes it here, which tells it the main thread.
}

void Dispatcher::OnFrame() {
    Queue->Drain();
}

void RunRequired(const engine::Action& action) {
    if (action == engine::Action()) {
        engine::ThrowNullReference(typeid(engine::Action));
    }
    action();
}

}  // namespace foundation
