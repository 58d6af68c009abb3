#pragma once

#include <string>

#include "engine/core/Ref.h"

namespace combat {

class HealthComponent;

/// Finds health components by a key. Of two with one key, the one registered last is found.
class HealthLocator {
public:
    static void Register(engine::Ref<HealthComponent> component, const std::string& key);
    /// Removes the key, whichever component holds it by now.
    static void Unregister(const std::string& key);
    /// Unset when the key is absent.
    static engine::Ref<HealthComponent> TryGet(const std::string& key);
};

}  // namespace combat
