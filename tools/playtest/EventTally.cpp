/*
 * Keeps for each event name how often it was raised and where its last raise stands in one running
 * sequence. Listen is needed for each new engine; it clears the places but keeps the counts.
 */
#include "playtest/EventTally.h"

#include <utility>

#include "foundation/events/EventManager.h"

namespace playtest {

void EventTally::Listen() {
    for (auto& [name, entry] : _events) {
        entry.lastRaise = 0;
    }
    foundation::EventManager::Raised().Add({this, &EventTally::Notice});
}

bool EventTally::CameAfter(std::string_view later, std::string_view earlier) const {
    return Find(later).lastRaise > Find(earlier).lastRaise;
}

bool EventTally::TakeRaised(const std::string& name) {
    Entry& entry = _events[name];
    // The old mark is swapped for the present count, so several raises are taken as one.
    return std::exchange(entry.countWhenTaken, entry.count) != entry.count;
}

EventTally::Entry EventTally::Find(std::string_view name) const {
    const auto found = _events.find(name);
    return found != _events.end() ? found->second : Entry();
}

void EventTally::Notice(std::string_view name) {
    Entry& entry = _events[std::string(name)];
    ++entry.count;
    entry.lastRaise = ++_raises;
}

}  // namespace playtest
