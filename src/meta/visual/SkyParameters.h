/*
 * Plain settings for fog and sky with defaults for whatever is not set: fog starts disabled, the
 * sky enabled.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/data/Type.h"

namespace engine {
// A declaration is enough here, as the material is only held through a Ref.
class Material;
}

namespace meta {

struct FogParameters {
    static void Describe(engine::Type<FogParameters>& type);

    bool enabled = false;
    engine::Color color = engine::kClear;
    float startDistance = 0.0f;
    float endDistance = 0.0f;
};

struct SkyColorParameters {
    static void Describe(engine::Type<SkyColorParameters>& type);

    std::string name;
    engine::Color startColor = engine::kClear;
    engine::Color endColor = engine::kClear;
    float distance = 0.0f;
};

struct SkyParameters {
    static void Describe(engine::Type<SkyParameters>& type);

    bool enabled = true;
    // May be unset; SkyboxHandler::Init then looks to the sky's own material.
    engine::Ref<engine::Material> material;
    std::vector<SkyColorParameters> colors;
};

}  // namespace meta
