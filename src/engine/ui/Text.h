#pragma once

#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/UiRect.h"

namespace engine {

/// UTF-8 text in the interface's font. Text too large for its rectangle shrinks until it fits.
class Text final : public Graphic {
public:
    Text() : Graphic(false) {}
    static void Describe(Type<Text>& type);

    const std::string& GetText() const { return _text; }
    void SetText(const std::string& text);

    /// The width of its longest line, neither wrapped nor shrunk, in canvas units.
    float NaturalWidth() const;

    void Paint(Painter& painter, const Rect& area) const override;

private:
    /// In ems.
    float WrapWidth(Vec2 room, float size) const;
    float FittedSize(Vec2 room) const;
    void Invalidate();

    std::string _text;
    float _size = 48.0f;  ///< Canvas units to the em.
    Anchor _align = Anchor::Center;
    bool _wrap = false;
    float _outline = 0.0f;  ///< Canvas units.
    Color _outlineColor = kBlack;
    float _shadow = 0.0f;  ///< How far below a copy in the outline's colour lies.
};

}  // namespace engine
