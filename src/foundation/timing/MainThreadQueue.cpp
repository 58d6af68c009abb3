#include "foundation/timing/MainThreadQueue.h"

#include <stdexcept>

namespace foundation {

void MainThreadQueue::Post(Work work) {
    Push({std::move(work)});
}

void MainThreadQueue::PostAndWait(Work work) {
    std::promise<Failure> finished;
    std::future<Failure> outcome = finished.get_future();
    Push({std::move(work), std::move(finished)});
    if (const Failure failure = outcome.get()) {
        throw std::runtime_error(*failure);
    }
}

void MainThreadQueue::Drain() {
    while (std::optional<Entry> entry = Pop()) {
        try {
            entry->work();
        } catch (const std::exception& error) {
            entry->Finish(error.what());
            throw;
        }
        entry->Finish(std::nullopt);
    }
}

void MainThreadQueue::Entry::Finish(Failure failure) {
    if (finished) {
        finished->set_value(std::move(failure));
    }
}

void MainThreadQueue::Push(Entry entry) {
    const std::lock_guard lock(_mutex);
    _entries.push_back(std::move(entry));
}

std::optional<MainThreadQueue::Entry> MainThreadQueue::Pop() {
    const std::lock_guard lock(_mutex);
    if (_entries.empty()) {
        return std::nullopt;
    }
    Entry oldest = std::move(_entries.front());
    _entries.pop_front();
    return oldest;
}

}  // namespace foundation
