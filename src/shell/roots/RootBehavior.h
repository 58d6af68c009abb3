#pragma once

#include <memory>

#include "engine/scene/Component.h"
#include "shell/roots/TransformRoot.h"

namespace shell {

/// A root provider on its own, so that buttons and callback lists can show and hide something.
class RootBehavior : public engine::Component {
public:
    static void Describe(engine::Type<RootBehavior>& type);

    bool IsActive() const { return Provider().IsActive(); }
    void Enable() { Provider().TryEnable(); }
    void Disable() { Provider().TryDisable(); }
    void DisableInstantly() { Provider().DisableInstantly(); }
    /// Throws for none, and keeps the one it has.
    void ChangeType(std::shared_ptr<RootProvider> newRoot);

private:
    void OnReset() override { Provider().Reset(GetObject()); }

    RootProvider& Provider() const { return engine::Required(_root); }

    std::shared_ptr<RootProvider> _root = std::make_shared<TransformRoot>();
};

}  // namespace shell
