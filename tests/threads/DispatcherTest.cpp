/*
 * Checks that work handed over from other threads runs on the main thread, in order, and that
 * failures reach whoever waits. The test's own thread plays the main thread: it runs frames while
 * the workers queue actions, wait for them or start routines.
 */
#include <atomic>
#include <thread>

#include <gmock/gmock.h>

#include "engine/time/Time.h"
#include "foundation/timing/Dispatcher.h"
#include "foundation/timing/RoutineUtility.h"
#include "support/World.h"

namespace foundation {
namespace {

class DispatcherThreads : public testing::Test {
protected:
    // Asks for the dispatcher on the main thread, before any worker can. The world is a member and
    // thus already running here.
    DispatcherThreads() { Dispatcher::Instance(); }

    /// Runs frames until each of that many threads has done the work, given its number.
    void RunOnThreads(int count, const std::function<void(int)>& work) {
        std::atomic<int> running = count;
        std::vector<std::jthread> threads;
        for (int number = 0; number < count; ++number) {
            threads.emplace_back([&, number] {
                work(number);
                --running;
            });
        }
        // Joining at once would deadlock, since a worker inside Invoke waits for a frame that this
        // thread has to run.
        while (running > 0) {
            _world.RunFrames();
            std::this_thread::yield();
        }
    }

    test::World _world;
};

TEST_F(DispatcherThreads, EveryProducersActionsRunOnTheMainThreadInOrder) {
    constexpr int kProducers = 6;
    constexpr int kRequests = 300;
    const std::thread::id mainThread = std::this_thread::get_id();
    std::vector<int> done(kProducers);  // Unguarded: only the dispatcher orders its uses.

    RunOnThreads(kProducers, [&](int producer) {
        for (int request = 0; request < kRequests; ++request) {
            const auto action = [&, producer, request] {
                EXPECT_EQ(std::this_thread::get_id(), mainThread);
                EXPECT_EQ(done[producer]++, request);
            };
            // Every third request waits for its action, and by then those queued before it have
            // run too, hence request + 1. The last one, 299, is such a request, so nothing is left
            // over when the threads end.
            if (request % 3 == 2) {
                Dispatcher::Invoke(action);
                EXPECT_EQ(done[producer], request + 1);
            } else {
                Dispatcher::InvokeAsync(action);
            }
        }
    });

    EXPECT_THAT(done, testing::Each(kRequests));
}

TEST_F(DispatcherThreads, RoutinesCanBeStartedAndStoppedFromOtherThreads) {
    int fired = 0;
    // With time stopped no delay can run out before its routine is stopped. Of the eight routines
    // started, four are left to fire.
    engine::Time::SetScale(0.0f);
    RunOnThreads(4, [&](int) {
        RoutineUtility::RunAfterSecondsDelay([&] { ++fired; }, 0.5f);
        RoutineUtility::StopRunning(RoutineUtility::RunAfterSecondsDelay([&] { ++fired; }, 0.5f));
    });

    engine::Time::SetScale(1.0f);
    _world.Run(1.0);
    EXPECT_EQ(fired, 4);
}

TEST_F(DispatcherThreads, AFailureReleasesAndTellsTheWaitingThread) {
    RunOnThreads(1, [](int) {
        // The waiting thread gets the message in a runtime_error, not the logic_error that was
        // thrown.
        EXPECT_THAT([] { Dispatcher::Invoke([] { throw std::logic_error("broken"); }); },
                    testing::ThrowsMessage<std::runtime_error>("broken"));
    });
    EXPECT_EQ(_world.TakeLog(engine::LogLevel::Error).size(), 1u);
}

TEST_F(DispatcherThreads, AFailureLeavesTheRestToTheNextFrame) {
    bool ran = false;
    std::jthread([&] {
        // The null action is the failure. Joining before the first frame makes sure that both
        // actions are queued by then.
        Dispatcher::InvokeAsync(nullptr);
        Dispatcher::InvokeAsync([&] { ran = true; });
    }).join();

    _world.RunFrames();
    EXPECT_EQ(_world.TakeLog(engine::LogLevel::Error).size(), 1u);
    EXPECT_FALSE(ran);
    _world.RunFrames();
    EXPECT_TRUE(ran);
}

}  // namespace
}  // namespace foundation
