/*
 * Gives the fuzzer its entry point, which hands each input to the target's Try and then takes what
 * was logged, so that it does not pile up. The world that targets share lives in one static slot.
 */
#include "Target.h"

#include <cstdint>
#include <cstdlib>
#include <optional>

namespace {

std::optional<test::World>& Slot() {
    static std::optional<test::World> world;
    return world;
}

void ForgetLog() {
    if (Slot()) {
        for (const auto level :
             {engine::LogLevel::Info, engine::LogLevel::Warning, engine::LogLevel::Error}) {
            Slot()->TakeLog(level);
        }
    }
}

}  // namespace

test::World& fuzz::SharedWorld(int inputsEach, void (*prepare)(test::World&)) {
    static int inputs = 0;
    // The count is tested before it rises: with 500, a new world is made for inputs 1, 501 and
    // 1001.
    if (inputs++ % inputsEach == 0) {
        Slot().reset();
        Slot().emplace();
        if (prepare != nullptr) {
            prepare(*Slot());
        }
    }
    if (inputs == 1) {
        // Registered after the descriptions that the world uses, so that it goes before they do.
        std::atexit([] { Slot().reset(); });
    }
    return *Slot();
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Try({reinterpret_cast<const char*>(data), size});
    ForgetLog();
    return 0;
}
