/*
 * Registers the colour and touch blocking that the image types take over through Extends.
 */
#include "engine/ui/Graphic.h"

namespace engine {

void Graphic::Describe(Type<Graphic>& type) {
    type.Field("color", &Graphic::_color);
    type.Field("blocksRaycasts", &Graphic::_blocksRaycasts);
    type.Operation("SetColor", &Graphic::SetColor);
    type.Operation("SetBlocksRaycasts", &Graphic::SetBlocksRaycasts);
}

}  // namespace engine
