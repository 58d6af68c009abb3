#pragma once

#include "engine/scene/Component.h"

namespace engine {
class CanvasGroup;
}

namespace shell {

/// A part of the interface that hides by turning transparent, so that its object stays active.
class UIElement : public engine::Component {
public:
    static void Describe(engine::Type<UIElement>& type);

    /// The canvas group of this object, which gets one if it has none.
    engine::CanvasGroup& Group();
    /// While hidden, touches pass through.
    void SetActive(bool isActive);

protected:
    void OnCreate() override;

private:
    engine::Ref<engine::CanvasGroup> _canvasGroup;
};

}  // namespace shell
