/*
 * Loads gravity and the pairs of layers that ignore each other, and turns the layer names into one
 * bit mask per layer.
 */
#include "engine/physics/PhysicsSettings.h"

#include <fmt/core.h>

#include "engine/data/internal/SettingsAsset.h"

namespace engine {

void PhysicsSettings::Describe(Type<PhysicsSettings>& type) {
    type.Field("gravity", &PhysicsSettings::gravity);
    type.Field("ignores", &PhysicsSettings::_ignores);
}

const PhysicsSettings& PhysicsSettings::Get() {
    return SettingsAsset<PhysicsSettings>("Physics");
}

// Each pair is entered on both sides: if layer 3 ignores 5, entry 3 gets bit 5 and entry 5 gets
// bit 3. An unknown name throws.
void PhysicsSettings::OnLoaded() {
    for (const auto& [name, ignored] : _ignores) {
        const int layer = LayerNamed(name);
        if (layer < 0) {
            throw DataError(fmt::format("there is no layer '{}'", name));
        }
        _ignoredBy[static_cast<std::size_t>(layer)] |= ignored.bits;
        for (int other = 0; other < kLayerCount; ++other) {
            if (ignored.Contains(other)) {
                _ignoredBy[static_cast<std::size_t>(other)] |= 1u << layer;
            }
        }
    }
}

}  // namespace engine
