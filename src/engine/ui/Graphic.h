#pragma once

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/scene/Component.h"

namespace engine {

class Painter;

/// What an interface object shows in its rectangle. An object has at most one.
class Graphic : public Component {
public:
    static void Describe(Type<Graphic>& type);

    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }

    /// Whether a touch on the rectangle stops here. Images do by default, texts do not.
    bool BlocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool blocks) { _blocksRaycasts = blocks; }

    virtual void Paint(Painter& painter, const Rect& area) const = 0;

protected:
    explicit Graphic(bool blocksRaycasts) : _blocksRaycasts(blocksRaycasts) {}

private:
    Color _color = kWhite;
    bool _blocksRaycasts;
};

}  // namespace engine
