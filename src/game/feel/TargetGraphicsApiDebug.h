#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Text;
}

namespace game {

/// Writes the name of the graphics interface in use into a text.
class TargetGraphicsApiDebug : public engine::Component {
public:
    static void Describe(engine::Type<TargetGraphicsApiDebug>& type);

private:
    void OnCreate() override;

    engine::Ref<engine::Text> _textComponent;
};

}  // namespace game
