#include "foundation/timing/ExtendedComponent.h"

namespace foundation {
namespace {

engine::Routine AtTime(float time, engine::Action endAction) {
    co_await engine::Seconds(time);
    endAction();
}

engine::Routine AtCondition(std::function<bool()> cond, engine::Action endAction) {
    engine::Until holds(std::move(cond));
    co_await holds;
    endAction();
    co_await engine::NextFrame();
}

}  // namespace

void ExtendedComponent::InvokeAtTime(float time, engine::Action endAction) {
    StartRoutine(AtTime(time, std::move(endAction)));
}

void ExtendedComponent::InvokeAtCondition(std::function<bool()> cond, engine::Action endAction) {
    StartRoutine(AtCondition(std::move(cond), std::move(endAction)));
}

}  // namespace foundation
