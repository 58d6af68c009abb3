/*
 * Keeps one list of the tables alive, which each base constructor joins and each destructor
 * leaves, so that a single call can sum their handler counts.
 */
#include "foundation/events/EventTable.h"

namespace foundation {
namespace {

engine::Global<std::vector<const EventBase*>> Tables;

}  // namespace

EventBase::EventBase() {
    Tables->push_back(this);
}

EventBase::~EventBase() {
    std::erase(*Tables, this);
}

int EventBase::TotalSubscriptionCount() {
    int count = 0;
    for (const EventBase* table : *Tables) {
        count += table->SubscriptionCount();
    }
    return count;
}

template class EventTable<>;
template class EventTable<ObjectArray&>;

}  // namespace foundation
