#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "foundation/events/EventDisposal.h"
#include "game/gloves/GunDefinition.h"

namespace engine {
class Image;
}

namespace game {

/// Shows the icon of the glove that charged last.
class GloveWidget : public engine::Component {
public:
    static void Describe(engine::Type<GloveWidget>& type);

private:
    void OnCreate() override;
    void OnDestroy() override;
    void Refresh();

    engine::Ref<engine::Image> _icon;

    std::optional<GunVisualData> _lastVisualData;
    foundation::EventDisposal _disposal;
};

}  // namespace game
