#pragma once

#include <deque>
#include <functional>
#include <future>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace foundation {

/// Carries work from any thread to the one that made the queue, first in, first out.
///
/// Destroying it releases the threads that still wait, with an exception.
class MainThreadQueue {
public:
    using Work = std::function<void()>;

    bool IsMainThread() const { return std::this_thread::get_id() == _mainThread; }

    void Post(Work work);

    /// Blocks until a drain has run the work, so it is not for the main thread. When the work
    /// fails, this throws a std::runtime_error with the same message.
    void PostAndWait(Work work);

    /// Runs the queued work, and what is queued meanwhile. An exception ends the drain and reaches
    /// the caller; the rest stays queued.
    void Drain();

private:
    /// What went wrong, if anything. Only the text crosses over: the exception itself is still in
    /// flight on the main thread.
    using Failure = std::optional<std::string>;

    struct Entry {
        void Finish(Failure failure);

        Work work;
        std::optional<std::promise<Failure>> finished;
    };

    void Push(Entry entry);
    std::optional<Entry> Pop();

    const std::thread::id _mainThread = std::this_thread::get_id();
    std::mutex _mutex;
    std::deque<Entry> _entries;
};

}  // namespace foundation
