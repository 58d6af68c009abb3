/*
 * Fills a label once, on creation, with a fixed name if a frame renderer exists at that moment,
 * and with "None" otherwise.
 */
#include "game/feel/TargetGraphicsApiDebug.h"

#include "engine/render/FrameRenderer.h"
#include "engine/ui/Text.h"

namespace game {

void TargetGraphicsApiDebug::Describe(engine::Type<TargetGraphicsApiDebug>& type) {
    type.Field("_textComponent", &TargetGraphicsApiDebug::_textComponent);
}

void TargetGraphicsApiDebug::OnCreate() {
    _textComponent->SetText(engine::FrameRenderer::Current() != nullptr ? "OpenGL ES 3.0" : "None");
}

}  // namespace game
