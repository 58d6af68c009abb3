/*
 * Registers a group's fade and touch blocking as named fields, and the setters of both as named
 * operations.
 */
#include "engine/ui/CanvasGroup.h"

namespace engine {

void CanvasGroup::Describe(Type<CanvasGroup>& type) {
    type.Field("alpha", &CanvasGroup::_alpha);
    type.Field("blocksRaycasts", &CanvasGroup::_blocksRaycasts);
    type.Operation("SetAlpha", &CanvasGroup::SetAlpha);
    type.Operation("SetBlocksRaycasts", &CanvasGroup::SetBlocksRaycasts);
}

}  // namespace engine
