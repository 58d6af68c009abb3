/*
 * Keeps every waiting call in one list: After and Every add entries through Start, and TickAll
 * goes through them each time Moment::Timers comes round, once StartTimers has registered it. A
 * finished timer is only marked as ended, and the sweep after the walk removes it.
 */
#include "engine/time/Timers.h"

#include <algorithm>
#include <optional>

#include "engine/core/Frame.h"
#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "engine/time/Time.h"

namespace engine {

namespace {

struct Timer : Subscription {
    Action action;
    double due = 0.0;
    std::optional<float> interval;
    std::int64_t startFrame = 0;
};

// Held by pointer, so the Timer& in Tick stays valid when an action starts a timer and the list
// reallocates.
Global<std::vector<std::shared_ptr<Timer>>> timers;

Disposable Start(float seconds, std::optional<float> interval, Action action) {
    timers->push_back(std::make_shared<Timer>(
        Timer{{}, std::move(action), Time::Now() + seconds, interval, Time::FrameCount()}));
    return Disposable(timers->back());
}

void Tick(Timer& timer) {
    if (timer.ended || timer.startFrame == Time::FrameCount() ||
        !Time::Reached(Time::Now(), timer.due)) {
        return;
    }
    // Due at 1.0 with interval 0.5, a tick at 1.1 sets 1.5, so lateness does not add up; a tick at
    // 2.2 sets 2.2.
    if (timer.interval) {
        // Ticks that a long frame skipped are not made up for.
        timer.due = std::max(timer.due + *timer.interval, Time::Now());
    } else {
        timer.ended = true;
    }
    Guarded(nullptr, timer.action);
}

void TickAll() {
    // By index: an action can start timers.
    for (std::size_t index = 0; index < timers->size(); ++index) {
        Tick(*(*timers)[index]);
    }
    std::erase_if(*timers, [](const auto& timer) { return timer->ended || !timer->action; });
}

}  // namespace

Disposable Timers::After(float seconds, Action action) {
    return Start(seconds, std::nullopt, std::move(action));
}

Disposable Timers::Every(float seconds, Action action) {
    return Start(seconds, seconds, std::move(action));
}

void detail::StartTimers() {
    RunAt(Moment::Timers, &TickAll);
}

}  // namespace engine
