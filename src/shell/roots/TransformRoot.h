#pragma once

#include <memory>

#include "shell/roots/RootProvider.h"
#include "shell/roots/TransformSwitchEffect.h"

namespace shell {

/// Switches an object on and off; at once, unless it has an effect for that direction.
class TransformRoot : public RootProvider {
public:
    static void Describe(engine::Type<TransformRoot>& type);

    /// The object's own flag, whatever its parents'.
    bool IsActive() const override { return Root().IsActiveSelf(); }
    engine::Object& Root() const override { return _root->GetObject(); }
    void Enable(engine::Action onComplete) override;
    /// `onComplete` runs while the object is still on.
    void Disable(engine::Action onComplete) override;
    void Reset(engine::Object& parent) override { _root = parent.GetTransform(); }

private:
    void Play(const TransformSwitchEffect* effect, engine::Action onComplete) const;

    engine::Ref<engine::Transform> _root;
    std::shared_ptr<TransformSwitchEffect> _activationEffect;
    std::shared_ptr<TransformSwitchEffect> _deactivationEffect;
};

}  // namespace shell
