#include "engine/core/Global.h"

#include <vector>

namespace engine::detail {
namespace {

struct InUse {
    void* global;
    void (*reset)(void*);
};

constinit std::vector<InUse> globalsInUse;

}  // namespace

void ResetAtShutdown(void* global, void (*reset)(void*)) {
    globalsInUse.push_back({global, reset});
}

void ResetGlobals() {
    // A destructor may bring another global back into use; that one is then reset in its turn.
    while (!globalsInUse.empty()) {
        const InUse last = globalsInUse.back();
        globalsInUse.pop_back();
        last.reset(last.global);
    }
}

}  // namespace engine::detail
