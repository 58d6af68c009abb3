#pragma once

#include "engine/ui/CanvasGroup.h"
#include "shell/roots/RootProvider.h"

namespace shell {

/// Shows and hides by fading a canvas group.
class CanvasGroupRoot : public RootProvider {
public:
    static void Describe(engine::Type<CanvasGroupRoot>& type);

    /// The object's own flag, whatever its parents'.
    bool IsActive() const override { return Root().IsActiveSelf(); }
    engine::Object& Root() const override { return _canvasGroup->GetObject(); }
    void Enable(engine::Action onComplete) override;
    void Disable(engine::Action onComplete) override;
    void Reset(engine::Object& parent) override;

    void EnableInstantly();

private:
    void Fade(bool shown, engine::Action onComplete) const;

    engine::Ref<engine::CanvasGroup> _canvasGroup;
    float _animationDuration = 0.2f;  ///< Seconds of game time.
};

}  // namespace shell
