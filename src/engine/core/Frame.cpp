/*
 * Keeps a list of hooks for each Moment and runs a list in the order RunAt filled it.
 */
#include "engine/core/Frame.h"

#include <array>
#include <vector>

#include "engine/core/Global.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

// Shutdown must stay the last member, or later ones would index past the array.
constexpr auto kMomentCount = static_cast<std::size_t>(Moment::Shutdown) + 1;

Global<std::array<std::vector<Action>, kMomentCount>> hooks;

std::vector<Action>& HooksAt(Moment moment) {
    return (*hooks)[static_cast<std::size_t>(moment)];
}

}  // namespace

void RunAt(Moment moment, Action action) {
    HooksAt(moment).push_back(std::move(action));
}

void detail::RunMoment(Moment moment) {
    // By index, since a hook may add another.
    for (std::size_t index = 0; index < HooksAt(moment).size(); ++index) {
        const Action& hook = HooksAt(moment)[index];
        // Startup hooks run unguarded, so an exception skips the rest and reaches the caller.
        if (moment == Moment::Startup) {
            hook();
        } else {
            Guarded(nullptr, hook);
        }
    }
}

}  // namespace engine
