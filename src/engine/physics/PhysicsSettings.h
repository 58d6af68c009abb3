#pragma once

#include <array>
#include <map>
#include <string>

#include "engine/data/Asset.h"
#include "engine/scene/Layers.h"

namespace engine {

/// The asset "Physics".
class PhysicsSettings final : public Asset {
public:
    static void Describe(Type<PhysicsSettings>& type);

    static const PhysicsSettings& Get();

    /// The layers that a collider on this one collides with, or as a trigger reports.
    LayerMask LayersMeeting(int layer) const {
        return {~_ignoredBy.at(static_cast<std::size_t>(layer))};
    }

    Vec3 gravity{0.0f, -9.81f, 0.0f};

private:
    void OnLoaded() override;

    /// For a layer's name, the layers that it passes through. A pair need be stated only once.
    std::map<std::string, LayerMask> _ignores;
    std::array<std::uint32_t, kLayerCount> _ignoredBy{};
};

}  // namespace engine
