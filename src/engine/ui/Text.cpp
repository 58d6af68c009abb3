/*
 * Paints a block of text into a rectangle, shrinking it until it fits. Paint first settles the
 * size, since the wrap width, line positions, outline and shadow all depend on it, then draws the
 * same lines in up to three layers. Measurements are in ems and are multiplied by a size to get
 * canvas units.
 */
#include "engine/ui/Text.h"

#include <limits>

#include "engine/ui/Canvas.h"
#include "engine/ui/internal/Font.h"
#include "engine/ui/internal/Painter.h"
#include "engine/ui/internal/TextLines.h"

namespace engine {
namespace {

constexpr float kNoWrap = std::numeric_limits<float>::infinity();
constexpr float kShrinkStep = 0.95f;
constexpr float kSmallestShare = 0.2f;  ///< Of the stated size.
constexpr float kFitTolerance = 0.5f;   ///< Canvas units.

}  // namespace

void Text::Describe(Type<Text>& type) {
    type.Extends<Graphic>();
    type.Field("text", &Text::_text, &Text::Invalidate);
    type.Field("size", &Text::_size, &Text::Invalidate);
    type.Field("align", &Text::_align);
    type.Field("wrap", &Text::_wrap);
    type.Field("outline", &Text::_outline);
    type.Field("outlineColor", &Text::_outlineColor);
    type.Field("shadow", &Text::_shadow);
    type.Operation("SetText", &Text::SetText);
}

void Text::SetText(const std::string& text) {
    if (text != _text) {
        _text = text;
        Invalidate();
    }
}

float Text::NaturalWidth() const {
    return MeasureText(_text, kNoWrap).x * _size;
}

void Text::Paint(Painter& painter, const Rect& area) const {
    if (_text.empty() || _size <= 0.0f) {
        return;
    }
    const float size = FittedSize(area.Size());
    // Outline and shadow shrink with the letters: at 24 instead of 48, an outline of 4 becomes 2.
    const float share = size / _size;
    // Fading the text's own colour fades its outline and shadow too.
    const Color outlineColor = _outlineColor.WithAlpha(_outlineColor.a * GetColor().a);
    const float maxWidth = WrapWidth(area.Size(), size);
    const Vec2 align = AnchorPoint(_align);
    const float height = MeasureText(_text, maxWidth).y * size;
    // The top edge of the whole block. For a block 40 high in an area 100 high, it lies 100, 70 or
    // 40 above the bottom for a top, centre or bottom anchor.
    const float top = area.min.y + (area.Size().y - height) * align.y + height;

    const auto paintLayer = [&](float drop, float outline, Color color) {
        // Capitals are centred in the line's em.
        float baseline = top - drop - size * (1.0f + Font::kCapHeight) * 0.5f;
        // Each layer starts over with its own view of the text, and TakeLine must shorten it for
        // the loop to end.
        for (std::string_view rest = _text; !rest.empty(); baseline -= size * Font::kLineHeight) {
            const TextLine line = TakeLine(rest, maxWidth);
            const float left = area.min.x + (area.Size().x - line.width * size) * align.x;
            painter.Glyphs(line.text, {left, baseline}, size, outline, color);
        }
    };
    if (_shadow != 0.0f) {
        paintLayer(_shadow * share, _outline * share, outlineColor);
    }
    if (_outline > 0.0f) {
        paintLayer(0.0f, _outline * share, outlineColor);
    }
    // Last, so that the letters lie over their shadow and outline.
    paintLayer(0.0f, 0.0f, GetColor());
}

float Text::WrapWidth(Vec2 room, float size) const {
    return _wrap ? room.x / size : kNoWrap;
}

float Text::FittedSize(Vec2 room) const {
    float size = _size;
    // If nothing fits, the size ends at the first step not above a fifth, unmeasured: 48 stops
    // after 32 steps at about 9.3, and the text may overflow.
    for (; size > _size * kSmallestShare; size *= kShrinkStep) {
        const Vec2 needed = MeasureText(_text, WrapWidth(room, size)) * size;
        if (needed.x <= room.x + kFitTolerance && needed.y <= room.y + kFitTolerance) {
            break;
        }
    }
    return size;
}

void Text::Invalidate() {
    const Ref<UiRect> rect = GetComponent<UiRect>();
    // Other rectangles do not depend on the text, and Paint measures it afresh, so they need no
    // layout.
    if (rect && rect->FitsText()) {
        Canvas::InvalidateLayout(*this);
    }
}

}  // namespace engine
