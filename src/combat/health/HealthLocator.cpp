/*
 * Keeps one shared table from keys to health components, which HealthComponent updates as it is
 * enabled and disabled.
 */
#include "combat/health/HealthLocator.h"

#include <unordered_map>

#include "engine/core/Global.h"

namespace combat {
namespace {

engine::Global<std::unordered_map<std::string, engine::Ref<HealthComponent>>> HealthComponents;

}  // namespace

void HealthLocator::Register(engine::Ref<HealthComponent> component, const std::string& key) {
    (*HealthComponents)[key] = component;
}

void HealthLocator::Unregister(const std::string& key) {
    // Erasing an absent key does nothing.
    HealthComponents->erase(key);
}

engine::Ref<HealthComponent> HealthLocator::TryGet(const std::string& key) {
    // Unlike operator[], find adds no empty entry for an absent key.
    const auto found = HealthComponents->find(key);
    return found != HealthComponents->end() ? found->second : nullptr;
}

}  // namespace combat
