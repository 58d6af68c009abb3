#pragma once

#include "engine/core/Handler.h"
#include "engine/scene/Object.h"

namespace shell {

/// How one part of the interface is shown and hidden. Its owner asks, and data picks the effect.
class RootProvider : public engine::Record {
public:
    virtual bool IsActive() const = 0;
    /// The object that is switched on and off.
    virtual engine::Object& Root() const = 0;
    /// `onComplete` runs when the effect has finished, which may be within the call.
    virtual void Enable(engine::Action onComplete) = 0;
    virtual void Disable(engine::Action onComplete) = 0;
    /// Fills the references from the owner's object, at authoring time.
    virtual void Reset(engine::Object& /*parent*/) {}

    /// When the root is already as asked, nothing happens and `onComplete` never runs.
    void TryEnable(engine::Action onComplete = {});
    void TryDisable(engine::Action onComplete = {});

    void ForceEnable() { Enable({}); }
    void DisableInstantly() { Root().SetActive(false); }
};

}  // namespace shell
