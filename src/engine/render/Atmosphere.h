#pragma once

#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace engine {

/// A gradient sky, and the light that it sheds on the scene.
class SkyMaterial : public Material {
public:
    static void Describe(Type<SkyMaterial>& type);

    /// A unit vector.
    Vec3 DirectionToSun() const;

    Color zenith{0.24f, 0.56f, 0.96f};
    Color horizon{0.78f, 0.92f, 1.0f};
    Color nadir{0.6f, 0.78f, 0.92f};

    float sunElevation = 50.0f;  ///< Degrees above the horizon.
    float sunAzimuth = -130.0f;  ///< Degrees from +z towards +x.
    /// Added to the ambient light where the sun reaches: together they should be about white.
    Color sunlight{0.34f, 0.29f, 0.16f};
    Color ambientAbove{0.69f, 0.72f, 0.86f};
    Color ambientBelow{0.64f, 0.58f, 0.66f};
    /// Metres ahead of the camera within which things cast shadows; 0 for none.
    float shadowDistance = 28.0f;
};

/// Blends things into a colour as they lie further ahead of the camera.
struct FogSettings {
    static void Describe(Type<FogSettings>& type);

    bool enabled = false;
    Color color{0.78f, 0.92f, 1.0f};
    float startDistance = 30.0f;
    float endDistance = 120.0f;
};

/// The scene's sky and fog. As a component, it sets both to its fields when it is enabled.
class Atmosphere : public Component {
public:
    static void Describe(Type<Atmosphere>& type);

    static Ref<Material> Sky();
    /// A material that is no SkyMaterial paints the sky in its colour; none gives a clear day.
    static void SetSky(Ref<Material> sky);

    static FogSettings& Fog();

private:
    void OnEnable() override;

    Ref<Material> _sky;
    FogSettings _fog;
};

/// On a camera's object: a sky that this camera shows in place of the scene's, once it is set.
class CameraSky : public Component {
public:
    static void Describe(Type<CameraSky>& type);

    Ref<Material> GetMaterial() const { return _material; }
    void SetMaterial(Ref<Material> material) { _material = material; }

private:
    Ref<Material> _material;
};

}  // namespace engine
