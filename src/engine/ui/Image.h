#pragma once

#include <optional>

#include "engine/ui/Graphic.h"

namespace engine {

class Sprite;
class Texture;

/// How a partly filled image is cut.
enum class FillMethod {
    None,
    Horizontal,  ///< From the left.
    Vertical,    ///< From the bottom.
    Radial180,   ///< Clockwise from the left, round the middle of the bottom edge.
    Radial360,   ///< Clockwise from the top, round the centre.
};
ENGINE_ENUM_NAMES(FillMethod, None, Horizontal, Vertical, Radial180, Radial360)

/// A sprite, sliced if it has a border; or without one a panel: a rounded rectangle with a gradient
/// and a border.
class Image final : public Graphic {
public:
    Image() : Graphic(true) {}
    static void Describe(Type<Image>& type);

    Ref<Sprite> GetSprite() const { return _sprite; }
    void SetSprite(Ref<Sprite> sprite) { _sprite = sprite; }

    FillMethod GetFillMethod() const { return _fill; }
    void SetFillMethod(FillMethod method) { _fill = method; }
    /// 0..1. Has no effect with FillMethod::None.
    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount) { _fillAmount = Clamp01(amount); }

    void Paint(Painter& painter, const Rect& area) const override;

private:
    void PaintLinearFill(Painter& painter, const Rect& area) const;
    void PaintRadialFill(Painter& painter, const Rect& area) const;
    void PaintWhole(Painter& painter, const Rect& area) const;

    Ref<Sprite> _sprite;
    bool _keepAspect = false;  ///< Fits the sprite into the rectangle instead of stretching it.
    FillMethod _fill = FillMethod::None;
    float _fillAmount = 1.0f;
    bool _fillReversed = false;  ///< From the other end, or the other way round.

    // The panel, in canvas units.
    float _radius = 0.0f;               ///< Of the corners; a large one makes a pill or a disc.
    std::optional<Color> _bottomColor;  ///< Makes a gradient down from the image's colour.
    float _border = 0.0f;               ///< Inside the rectangle.
    Color _borderColor = kBlack;
    float _softness = 0.0f;  ///< The width over which the edge fades, for shadows and glows.
};

/// A whole texture stretched over the rectangle; plain colour without one.
class RawImage final : public Graphic {
public:
    RawImage() : Graphic(true) {}
    static void Describe(Type<RawImage>& type);

    Ref<Texture> GetTexture() const { return _texture; }
    void SetTexture(Ref<Texture> texture) { _texture = texture; }

    void Paint(Painter& painter, const Rect& area) const override;

private:
    Ref<Texture> _texture;
};

}  // namespace engine
