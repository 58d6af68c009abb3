/*
 * Registers the fields of a track element and its view, and draws the element's extent as a wire
 * box in the editor's gizmos.
 */
#include "shell/levels/runner/GameElement.h"

#include "engine/scene/Transform.h"

namespace shell {

void GameElement::Describe(engine::Type<GameElement>& type) {
    type.Field("_point", &GameElement::_point);
    type.Field("_size", &GameElement::_size);
    type.Field("_gizmosColor", &GameElement::_gizmosColor);
}

void GameElement::OnDrawGizmos() {
    engine::Gizmos::SetColor(_gizmosColor);
    // The box is moved half a length ahead, so that it begins at the element's origin: a length of
    // 10 puts its centre at 5.
    engine::Gizmos::DrawWireCube(GetTransform().Position() + engine::kForward * (Length() / 2.0f),
                                 _size);
}

void GameElementView::Describe(engine::Type<GameElementView>& type) {
    type.Field("_background", &GameElementView::_background);
    type.Field("_element", &GameElementView::_element);
}

}  // namespace shell
