#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Object.h"
#include "shell/levels/ILevelExtensionData.h"

namespace engine {
class Material;
}

namespace meta {
class VisualData;
}

namespace shell {

/// Sets the scene's sky.
class Skybox : public engine::Record, public ILevelExtensionData {
public:
    static void Describe(engine::Type<Skybox>& type);

    void Apply() override;

    engine::Ref<engine::Material> Material;
};

/// Puts a copy of a template into the scene for as long as the level lasts.
class Background : public engine::Record, public ILevelExtensionData {
public:
    static void Describe(engine::Type<Background>& type);

    void Apply() override;
    void Clear() override;

    engine::Ref<engine::Object> Template;

private:
    engine::Ref<engine::Object> _instance;
};

/// Sets the scene's fog.
class Fog : public engine::Record, public ILevelExtensionData {
public:
    static void Describe(engine::Type<Fog>& type);

    void Apply() override;

    bool IsEnable = false;
    engine::Color Color;
    float StartDistance = 0.0f;  ///< Metres from the camera.
    float EndDistance = 0.0f;
};

/// Selects a visual variant.
class LevelVisual : public engine::Record, public ILevelExtensionData {
public:
    static void Describe(engine::Type<LevelVisual>& type);

    void Apply() override;

private:
    engine::Ref<meta::VisualData> _visual;
};

}  // namespace shell
