/*
 * Runs coroutines on behalf of components, one stretch at a time. Start runs a routine up to its
 * first real wait; Run, called for a turn, hands each entry whose wait is over to Advance, which
 * resumes it until it must wait again and notes when that wait is over. All of them share one list
 * of entries. Stopping only marks an entry as ended, and Run removes it after its loop, so indexes
 * stay valid meanwhile.
 */
#include "engine/time/Routine.h"

#include <algorithm>
#include <array>
#include <memory>
#include <vector>

#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "engine/scene/Component.h"
#include "engine/time/Time.h"
#include "engine/time/internal/Routines.h"

namespace engine {

using Kind = Routine::Wait::Kind;

struct Routines::Entry {
    std::uint64_t id = 0;
    Ref<Component> owner;
    Routine routine;
    // The innermost is at the back, and it is the one that gets resumed.
    std::vector<Routine::Coroutine> nested;  ///< Owned by the frames that wait for them.
    Routine::Wait wait;
    double due = 0.0;
    std::int64_t waitingSince = 0;  ///< The count of the wait's turn when the wait began.
    // While set, End leaves the coroutine alone, since its frame must not be destroyed while it
    // runs.
    bool executing = false;
    bool ended = false;
};

namespace {

using Entry = Routines::Entry;
using Turn = Routines::Turn;

struct Schedule {
    // Held by pointer, because Advance keeps a reference to its entry while the routine may start
    // others and make the list grow.
    std::vector<std::unique_ptr<Entry>> entries;  ///< By rising id.
    std::uint64_t lastId = 0;
    std::array<std::int64_t, 3> turnsBegun{};
};

Global<Schedule> schedule;

Turn TurnOf(Kind kind) {
    switch (kind) {
        case Kind::PhysicsStep:
            return Turn::PhysicsStep;
        case Kind::EndOfFrame:
            return Turn::EndOfFrame;
        default:
            return Turn::Frame;
    }
}

/// A wait ends in a later turn than it began in. A frame's turn counts from the frame's start, so
/// that a routine started before it does not go on twice in that frame.
std::int64_t CountOf(Turn turn) {
    return turn == Turn::Frame ? Time::FrameCount()
                               : schedule->turnsBegun[static_cast<std::size_t>(turn)];
}

double ClockOf(Kind kind) {
    return kind == Kind::RealTime ? Time::RealNow() : Time::Now();
}

bool IsDue(const Entry& entry, Turn turn) {
    // A wait begun in physics step 7 is not due before step 8, even if its time is already up.
    return !entry.ended && TurnOf(entry.wait.kind) == turn && entry.waitingSince < CountOf(turn) &&
           Time::Reached(ClockOf(entry.wait.kind), entry.due);
}

Entry* FindRunning(std::uint64_t id) {
    auto& entries = schedule->entries;
    // Ids rise along the list, which allows a binary search. They start at 1, so 0 finds nothing.
    const auto found =
        std::ranges::lower_bound(entries, id, {}, [](const auto& entry) { return entry->id; });
    return found != entries.end() && (*found)->id == id && !(*found)->ended ? found->get()
                                                                            : nullptr;
}

}  // namespace

RoutineHandle Routines::Start(Component& owner, Routine routine) {
    if (!routine._coroutine) {
        ThrowNullReference(typeid(Routine));
    }
    Entry& entry = *schedule->entries.emplace_back(std::make_unique<Entry>());
    entry.id = ++schedule->lastId;
    entry.owner = owner;
    entry.routine = std::move(routine);
    // Counted before the first stretch runs, because a routine that finishes in it has End lower
    // the count again.
    ++owner._routineCount;
    Advance(entry);
    return RoutineHandle(entry.id);
}

void Routines::StopAllOf(Component& owner) {
    auto& entries = schedule->entries;
    // The count ends the search as soon as the owner has no routine left.
    for (std::size_t index = 0; owner._routineCount > 0 && index < entries.size(); ++index) {
        if (entries[index]->owner == Ref(owner)) {
            End(*entries[index]);
        }
    }
}

void Routines::Run(Turn turn) {
    ++schedule->turnsBegun[static_cast<std::size_t>(turn)];
    auto& entries = schedule->entries;
    // The count is taken beforehand, so routines started during this turn are not visited in it;
    // they have already run their first stretch in Start.
    for (std::size_t index = 0, count = entries.size(); index < count; ++index) {
        if (IsDue(*entries[index], turn)) {
            Advance(*entries[index]);
        }
    }
    std::erase_if(entries, [](const auto& entry) { return entry->ended; });
}

/// Runs the routine until it waits for something that takes time, or ends.
void Routines::Advance(Entry& entry) {
    const Component& owner = *entry.owner;
    entry.executing = true;
    try {
        while (!entry.ended && ResumeOnce(entry)) {
        }
    } catch (const std::exception& error) {
        Log::Exception(error, &owner);
        End(entry);
    }
    entry.executing = false;

    if (entry.ended) {
        // End spared the frame while the routine was executing; now it can be released.
        entry.routine = {};
    } else {
        // A wait of 2 seconds that begins at 10 on its clock is due at 12.
        entry.due = ClockOf(entry.wait.kind) + entry.wait.seconds;
        entry.waitingSince = CountOf(TurnOf(entry.wait.kind));
    }
}

/// Gives true when the routine can go on at once.
bool Routines::ResumeOnce(Entry& entry) {
    // The condition may itself stop this routine, so ended is read after it has been asked.
    if (entry.wait.kind == Kind::Condition && (!entry.wait.condition->holds() || entry.ended)) {
        return false;
    }

    const auto coroutine = entry.nested.empty() ? entry.routine._coroutine : entry.nested.back();
    entry.wait = {};
    coroutine.resume();

    if (coroutine.done()) {
        if (const std::exception_ptr failure = coroutine.promise().failure) {
            // Advance catches this and ends the whole entry; an outer routine that waits for a
            // failed one does not get to handle the error.
            std::rethrow_exception(failure);
        }
        if (entry.nested.empty()) {
            End(entry);
        } else {
            // The outer routine becomes the last again and goes on in the same turn.
            entry.nested.pop_back();
        }
        return true;
    }

    entry.wait = coroutine.promise().wait;
    if (entry.wait.kind == Kind::Routine) {
        const auto inner = entry.wait.routine->_coroutine;
        // Resuming a finished coroutine is undefined, so an empty or finished inner routine is
        // skipped and the outer one goes straight on.
        if (inner && !inner.done()) {
            entry.nested.push_back(inner);
        }
        return true;
    }
    // A condition is tested at once, so one that already holds costs no frame; otherwise it is
    // tested again in each later frame turn.
    return entry.wait.kind == Kind::Condition;
}

void Routines::End(Entry& entry) {
    // A routine can be ended from several places, but the owner's count must drop only once.
    if (std::exchange(entry.ended, true)) {
        return;
    }
    --entry.owner->_routineCount;
    if (!entry.executing) {
        entry.routine = {};
    }
}

bool RoutineHandle::IsRunning() const {
    return FindRunning(_id) != nullptr;
}

void RoutineHandle::Stop() const {
    if (Entry* entry = FindRunning(_id)) {
        Routines::End(*entry);
    }
}

int RunningRoutineCount() {
    return static_cast<int>(
        std::ranges::count_if(schedule->entries, [](const auto& entry) { return !entry->ended; }));
}

}  // namespace engine
