/*
 * Times raising events through the event manager, the same calls through a plain map of function
 * lists, and a filtered search for the nearest transform. Each benchmark prepares its data first
 * and passes a closure to Measure, so the preparation is neither timed nor counted as allocations.
 * The two event benchmarks share their names, handler count and handler, which leaves the dispatch
 * as the difference between them.
 */
#include <benchmark/benchmark.h>

#include "foundation/events/EventManager.h"
#include "foundation/scene/TransformExtensions.h"
#include "support/Allocations.h"
#include "support/World.h"

namespace {

constexpr int kNames = 100;
constexpr int kHandlersPerName = 4;

// OnEvent touches nothing but its own counter, so it also works on the plain local listener of the
// baseline, which belongs to no object.
struct Listener : engine::Component {
    void OnEvent() { ++heard; }

    std::int64_t heard = 0;
};

std::vector<std::string> EventNames() {
    std::vector<std::string> names;
    names.reserve(kNames);
    for (int number = 0; number < kNames; ++number) {
        names.push_back(fmt::format("GameEvent{}", number));
    }
    return names;
}

/// Times `work`, and reports how often it allocates once it is warm.
template <class Work>
void Measure(benchmark::State& state, Work work) {
    // This untimed call comes before the first count, so storage that is allocated once and then
    // kept does not show up in the result.
    work();
    const std::uint64_t before = test::AllocationCount();
    for (auto _ : state) {
        work();
    }
    // The difference covers the whole loop, and kAvgIterations divides it by the iterations: 500
    // allocations in 250 iterations are reported as 2.
    const auto allocations = static_cast<double>(test::AllocationCount() - before);
    state.counters["allocations"] = {allocations, benchmark::Counter::kAvgIterations};
}

/// Raising each of the names once, to components' operations.
void EventRaise(benchmark::State& state) {
    test::World world;
    Listener& listener = *engine::Object::Create("Listener")->AddComponent<Listener>();
    const std::vector<std::string> names = EventNames();
    // The remainder walks the list of names four times, so counts 0, 100, 200 and 300 all add a
    // handler to the first name.
    for (int count = 0; count < kNames * kHandlersPerName; ++count) {
        foundation::EventManager::Add(names[count % kNames], {&listener, &Listener::OnEvent});
    }

    Measure(state, [&] {
        for (const std::string& name : names) {
            foundation::EventManager::Invoke(name);
        }
    });
}
BENCHMARK(EventRaise);

/// The same with the standard library bare.
void EventRaiseBaseline(benchmark::State& state) {
    Listener listener;
    const std::vector<std::string> names = EventNames();
    std::unordered_map<std::string, std::vector<std::function<void()>>> events;
    for (int count = 0; count < kNames * kHandlersPerName; ++count) {
        events[names[count % kNames]].emplace_back([&listener] { listener.OnEvent(); });
    }

    Measure(state, [&] {
        for (const std::string& name : names) {
            // The result of find needs no check, because the loop above has entered every one of
            // these names.
            for (const auto& handler : events.find(name)->second) {
                handler();
            }
        }
    });
}
BENCHMARK(EventRaiseBaseline);

/// The nearest of a hundred, through a filter.
void FindClosed(benchmark::State& state) {
    test::World world;
    std::vector<engine::Ref<engine::Transform>> targets;
    // Fills a grid of ten by ten with a spacing of 1: target 37 stands at (7, 0, 3).
    for (int count = 0; count < 100; ++count) {
        targets.emplace_back(engine::Object::Create("Target")->GetTransform());
        targets.back()->SetPosition({count % 10, 0, count / 10});
    }
    foundation::IterationFilter<engine::Transform> filter;
    filter.Where([](engine::Transform& target) { return target.GetObject().IsActive(); });

    Measure(state, [&] {
        // The point lies 1 above target 74 at (4, 0, 7), and the next nearest are about 1.41 away,
        // so there is one clear answer.
        benchmark::DoNotOptimize(
            foundation::TransformExtensions::FindClosed(targets, {4, 1, 7}, filter));
    });
}
BENCHMARK(FindClosed);

}  // namespace
