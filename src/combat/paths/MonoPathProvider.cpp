/*
 * Keeps one shared list of the paths that are enabled. Each component enters on enabling and
 * leaves on disabling.
 */
#include "combat/paths/MonoPathProvider.h"

#include <algorithm>

#include "engine/core/Global.h"

namespace combat {
namespace {

engine::Global<std::vector<engine::Ref<MonoPathProvider>>> providers;

}  // namespace

void MonoPathProvider::Describe(engine::Type<MonoPathProvider>& type) {
    type.Namespace("Orvandel.Modules.Motion.Runtime.Navigation.Abstract");
}

void MonoPathProvider::OnEnable() {
    PathProviderLocator::Subscribe(this);
}

void MonoPathProvider::OnDisable() {
    PathProviderLocator::Unsubscribe(this);
}

const std::vector<engine::Ref<MonoPathProvider>>& PathProviderLocator::Providers() {
    // This is the live list, not a copy: enabling or disabling a path while looping over it can
    // invalidate the loop's iterators.
    return *providers;
}

void PathProviderLocator::Subscribe(engine::Ref<MonoPathProvider> provider) {
    if (std::ranges::find(*providers, provider) == providers->end()) {
        providers->push_back(provider);
    }
}

void PathProviderLocator::Unsubscribe(engine::Ref<MonoPathProvider> provider) {
    // Keeps the order of the rest, and does nothing for a provider that is not listed.
    std::erase(*providers, provider);
}

}  // namespace combat
