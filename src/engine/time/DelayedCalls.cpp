/*
 * Runs described operations of components after a delay in game time. Schedule finds the operation
 * by name and files the call by due time, and RunDue takes calls from that list until the earliest
 * eligible one is not yet due. Cancel and IsPending search the same list by component and name.
 */
#include "engine/time/internal/DelayedCalls.h"

#include <algorithm>
#include <vector>

#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "engine/scene/Component.h"
#include "engine/time/Time.h"

namespace engine {
namespace {

struct Call {
    bool Is(const Component& component, std::optional<std::string_view> name) const {
        // Without a name, every call of the component matches.
        return target.GetIdentity() == component.GetIdentity() &&
               (!name || operation->name == name);
    }

    Ref<Component> target;
    const OperationInfo* operation;
    double due;
    std::int64_t scheduledInFrame;
};

/// By due time, then in the order they were scheduled.
Global<std::vector<Call>> pending;

}  // namespace

void DelayedCalls::Schedule(Component& target, std::string_view operation, float seconds) {
    const OperationInfo* found = target.GetType().FindOperation(operation);
    // A wrong name fails here, at the caller, and not later when the call falls due.
    if (found == nullptr) {
        throw std::logic_error(
            fmt::format("{} describes no operation '{}'", target.GetType().name, operation));
    }
    const double due = Time::Now() + std::max(0.0f, seconds);
    // A new call goes behind those with the same due time: one due at 3 enters 1, 3, 5 just before
    // the 5.
    pending->insert(std::ranges::upper_bound(*pending, due, {}, &Call::due),
                    {target, found, due, Time::FrameCount()});
}

bool DelayedCalls::IsPending(const Component& target, std::string_view operation) {
    return std::ranges::any_of(*pending,
                               [&](const Call& call) { return call.Is(target, operation); });
}

void DelayedCalls::Cancel(const Component& target, std::optional<std::string_view> operation) {
    std::erase_if(*pending, [&](const Call& call) { return call.Is(target, operation); });
}

void DelayedCalls::RunDue() {
    std::erase_if(*pending, [](const Call& call) { return !call.target; });

    // The list is searched anew after each call, which may have scheduled or cancelled others.
    for (;;) {
        // Calls scheduled in this frame are passed over, so an operation that schedules itself
        // again with no delay runs once a frame and does not loop here forever.
        const auto next = std::ranges::find_if(
            *pending, [](const Call& call) { return call.scheduledInFrame < Time::FrameCount(); });
        if (next == pending->end() || !Time::Reached(Time::Now(), next->due)) {
            return;
        }
        // Copied and removed before it runs, because the operation may change the list and so
        // invalidate the iterator.
        const Call call = *next;
        pending->erase(next);
        if (Component* target = call.target.Get()) {
            Guarded(target, [&] { call.operation->Call(*target); });
        }
    }
}

}  // namespace engine
