#pragma once

#include "engine/render/Texture.h"

namespace engine {

enum class BlendMode {
    Opaque,  ///< Blended all the same while its colour's alpha is below 1, so anything can fade.
    Alpha,
    Additive,
};
ENGINE_ENUM_NAMES(BlendMode, Opaque, Alpha, Additive)

/// How a surface looks. Renderers that share a mesh and a material are drawn together.
class Material : public Asset {
public:
    static void Describe(Type<Material>& type);

    /// Plain white and lit: what a renderer without a material shows.
    static Ref<Material> Default();

    /// Multiplies the texture, the mesh's colours and the renderer's tint.
    Color color = kWhite;
    /// How much the mesh's own colours count, 0..1.
    float meshColors = 1.0f;
    Color emission = kBlack;

    Ref<Texture> texture;
    Vec2 tiling{1.0f, 1.0f};
    Vec2 scroll;  ///< Textures a second of game time.
    /// Lays the texture over the world, `tiling` times a metre, whatever the object's scale.
    bool worldMapped = false;

    bool lit = true;
    /// Added where the surface turns away from the eye; alpha is its strength.
    Color rim{1.0f, 1.0f, 1.0f, 0.15f};
    /// The strength of the sun's highlight, 0..1.
    float gloss = 0.0f;

    BlendMode blend = BlendMode::Opaque;
    bool doubleSided = false;
    bool fog = true;
};

}  // namespace engine
