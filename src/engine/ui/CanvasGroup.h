#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// Fades its object and all below it, and decides whether they can be touched.
class CanvasGroup final : public Component {
public:
    static void Describe(Type<CanvasGroup>& type);

    /// Multiplies with the groups above. An invisible group still blocks touches.
    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha) { _alpha = alpha; }

    /// When false, touches pass through to what is behind.
    bool BlocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool blocks) { _blocksRaycasts = blocks; }

private:
    float _alpha = 1.0f;
    bool _blocksRaycasts = true;
};

/// Cuts drawing and touches, of its object and all below it, to the object's rectangle.
class ClipRect final : public Component {};

}  // namespace engine
