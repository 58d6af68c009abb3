#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

// What a routine can wait for: `co_await Seconds(0.5f);`.

/// The routines' turn in the next frame.
struct NextFrame {};
/// The end of this frame, after drawing; when it is already there, the end of the next.
struct EndOfFrame {};
/// The end of the next physics step.
struct NextPhysicsStep {};

/// Game time; at least until the next frame.
struct Seconds {
    explicit Seconds(float seconds) : length(seconds) {}
    float length;
};

/// Real time; at least until the next frame.
struct RealSeconds {
    explicit RealSeconds(float seconds) : length(seconds) {}
    float length;
};

/// A condition, tested at once and then every frame. Name it before waiting for it:
///
///     Until landed([this] { return _grounded; });
///     co_await landed;
struct Until {
    explicit Until(std::function<bool()> condition) : holds(std::move(condition)) {}
    std::function<bool()> holds;
};

/// The return type of a coroutine that runs over several frames; see Component::StartRoutine.
///
/// Take arguments by value, and never make a capturing lambda a routine. To run another routine to
/// its end, name it and wait for it: `Routine fade = Fade(); co_await fade;`.
class [[nodiscard]] Routine {
public:
    struct Wait {
        enum class Kind { Frame, EndOfFrame, PhysicsStep, GameTime, RealTime, Condition, Routine };

        Kind kind = Kind::Frame;
        float seconds = 0.0f;
        const Until* condition = nullptr;
        Routine* routine = nullptr;
    };

    struct promise_type {
        Routine get_return_object() { return Routine(Coroutine::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }

        std::suspend_always await_transform(NextFrame) { return For({Wait::Kind::Frame}); }
        std::suspend_always await_transform(EndOfFrame) { return For({Wait::Kind::EndOfFrame}); }
        std::suspend_always await_transform(NextPhysicsStep) {
            return For({Wait::Kind::PhysicsStep});
        }
        std::suspend_always await_transform(Seconds time) {
            return For({Wait::Kind::GameTime, time.length});
        }
        std::suspend_always await_transform(RealSeconds time) {
            return For({Wait::Kind::RealTime, time.length});
        }

        // These two take no temporaries: g++ 12 destroys a closure or an aggregate that is made
        // inside a co_await expression twice.
        std::suspend_always await_transform(Until& condition) {
            return For({.kind = Wait::Kind::Condition, .condition = &condition});
        }
        std::suspend_always await_transform(Routine& routine) {
            return For({.kind = Wait::Kind::Routine, .routine = &routine});
        }

        std::suspend_always For(Wait next) {
            wait = next;
            return {};
        }

        Wait wait;
        std::exception_ptr failure;
    };

    using Coroutine = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& other) noexcept : _coroutine(std::exchange(other._coroutine, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(_coroutine, other._coroutine);
        return *this;
    }
    ~Routine() {
        if (_coroutine) {
            _coroutine.destroy();
        }
    }

private:
    friend class Routines;

    explicit Routine(Coroutine coroutine) : _coroutine(coroutine) {}

    Coroutine _coroutine;
};

/// Names a started routine. It stays set after the routine has ended, until it is assigned `{}`.
class RoutineHandle {
public:
    RoutineHandle() = default;

    explicit operator bool() const { return _id != 0; }
    bool operator==(const RoutineHandle&) const = default;

    bool IsRunning() const;
    /// Nothing happens when the handle is empty or the routine has ended. A routine that stops
    /// itself runs on to its next wait.
    void Stop() const;

private:
    friend class Routines;

    explicit RoutineHandle(std::uint64_t id) : _id(id) {}

    std::uint64_t _id = 0;
};

/// How many routines are running.
int RunningRoutineCount();

}  // namespace engine
