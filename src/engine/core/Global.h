#pragma once

namespace engine {

namespace detail {
/// Has `reset(global)` run when the engine shuts down.
void ResetAtShutdown(void* global, void (*reset)(void*));
/// Resets every global in use, the one first used last.
void ResetGlobals();
}  // namespace detail

/// Process-wide state: the only way to keep anything in a static.
///
/// The value is default-constructed on first use and destroyed when the engine shuts down, after
/// every object, so the next engine in this process starts afresh. For a starting value other than
/// the default, hold a struct with member initialisers. First use is for the main thread only.
template <class T>
class Global {
public:
    constexpr Global() = default;
    Global(const Global&) = delete;
    Global& operator=(const Global&) = delete;

    T& operator*() {
        if (_value == nullptr) [[unlikely]] {
            Make();
        }
        return *_value;
    }
    T* operator->() { return &**this; }

private:
    [[gnu::noinline]] void Make() {
        _value = new T();
        detail::ResetAtShutdown(this, [](void* global) {
            T*& value = static_cast<Global*>(global)->_value;
            delete value;
            value = nullptr;
        });
    }

    T* _value = nullptr;
};

}  // namespace engine
