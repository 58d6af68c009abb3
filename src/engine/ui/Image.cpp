/*
 * Paints a sprite or a panel, whole or partly filled. A partial fill never resizes the picture: it
 * adds cuts to the painter, paints the whole through PaintWhole, and then takes its cuts back so
 * that those set before it stay in force. RawImage has no fill and paints its texture or a plain
 * panel directly.
 */
#include "engine/ui/Image.h"

#include "engine/render/Sprite.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/internal/PanelShape.h"

namespace engine {

void Image::Describe(Type<Image>& type) {
    type.Extends<Graphic>();
    type.Field("sprite", &Image::_sprite);
    type.Field("keepAspect", &Image::_keepAspect);
    type.Field("fill", &Image::_fill);
    type.Field("fillAmount", &Image::_fillAmount);
    type.Field("fillReversed", &Image::_fillReversed);
    type.Field("radius", &Image::_radius);
    type.Field("bottomColor", &Image::_bottomColor);
    type.Field("border", &Image::_border);
    type.Field("borderColor", &Image::_borderColor);
    type.Field("softness", &Image::_softness);
    type.Operation("SetSprite", &Image::SetSprite);
    type.Operation("SetFillAmount", &Image::SetFillAmount);
}

void Image::Paint(Painter& painter, const Rect& area) const {
    Rect shown = area;
    if (_sprite && _keepAspect) {
        // The smaller ratio wins: a 50x50 sprite in a 200x100 area gives 4 and 2, so it is shown
        // centred at 100x100.
        const Vec2 fit = area.Size() / _sprite->Size();
        shown = Anchored(area, Anchor::Center, _sprite->Size() * std::min(fit.x, fit.y));
    }
    if (_fill == FillMethod::None || _fillAmount >= 1.0f) {
        PaintWhole(painter, shown);
    } else if (_fill == FillMethod::Radial180 || _fill == FillMethod::Radial360) {
        PaintRadialFill(painter, shown);
    } else if (_fillAmount > 0.0f) {
        PaintLinearFill(painter, shown);
    }
}

void Image::PaintLinearFill(Painter& painter, const Rect& area) const {
    const std::size_t cuts = painter.CutCount();
    const Vec2 axis = _fill == FillMethod::Horizontal ? Vec2(1.0f, 0.0f) : Vec2(0.0f, 1.0f);
    // The second argument points to the side that is kept. On an area from 0 to 200, a horizontal
    // fill of 0.25 cuts at 50 and keeps the left; reversed, it cuts at 150 and keeps the right.
    painter.Cut(Lerp(area.min, area.max, _fillReversed ? 1.0f - _fillAmount : _fillAmount),
                _fillReversed ? axis : -axis);
    PaintWhole(painter, area);
    painter.UndoCutsTo(cuts);
}

void Image::PaintRadialFill(Painter& painter, const Rect& area) const {
    // Radians clockwise from the top.
    const bool isHalf = _fill == FillMethod::Radial180;
    const float start = isHalf ? -kPi * 0.5f : 0.0f;
    const float end = start + _fillAmount * (isHalf ? kPi : 2.0f * kPi);
    const Vec2 hub = isHalf ? Vec2(area.Center().x, area.min.y) : area.Center();
    // The direction in which a clockwise sweep moves on at this angle: to the right at the top,
    // down at a quarter turn. Reversing mirrors x.
    const auto onwardAt = [this](float angle) {
        return Vec2(_fillReversed ? -std::cos(angle) : std::cos(angle), -std::sin(angle));
    };
    // Two cuts leave at most half a turn.
    for (const float from : {start, start + kPi}) {
        // A full circle filled to 0.75 takes two passes, from 0 to pi and from pi to 1.5 pi. An
        // amount of zero leaves no pass at all.
        if (from < end) {
            const std::size_t cuts = painter.CutCount();
            painter.Cut(hub, onwardAt(from));
            painter.Cut(hub, -onwardAt(std::min(from + kPi, end)));
            PaintWhole(painter, area);
            painter.UndoCutsTo(cuts);
        }
    }
}

void Image::PaintWhole(Painter& painter, const Rect& area) const {
    const Color color = GetColor();
    if (_sprite) {
        painter.Textured(area, *_sprite->texture, _sprite->TexelRect(), color, _sprite->border,
                         _sprite->texelsPerUnit);
        return;
    }
    // Without a bottom colour both ends of the gradient are the same, which makes it plain.
    PaintPanel(painter, {area, color, _bottomColor.value_or(color), _radius, _border, _borderColor,
                         _softness});
}

void RawImage::Describe(Type<RawImage>& type) {
    type.Extends<Graphic>();
    type.Field("texture", &RawImage::_texture);
    type.Operation("SetTexture", &RawImage::SetTexture);
}

void RawImage::Paint(Painter& painter, const Rect& area) const {
    if (_texture) {
        painter.Textured(area, *_texture, {{}, Vec2(_texture->Size())}, GetColor());
    } else {
        PaintPanel(painter, {area, GetColor(), GetColor()});
    }
}

}  // namespace engine
