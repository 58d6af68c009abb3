#pragma once

#include <functional>

#include "engine/core/Handler.h"
#include "engine/scene/Component.h"
#include "foundation/scene/SceneObjectExtension.h"

namespace foundation {

/// A component that can put an action off. The action is dropped when the component's object is
/// deactivated or destroyed first.
class ExtendedComponent : public engine::Component {
public:
    /// After `time` seconds of game time.
    void InvokeAtTime(float time, engine::Action endAction);
    /// As soon as `cond` holds, which is tested within this call and then once a frame.
    void InvokeAtCondition(std::function<bool()> cond, engine::Action endAction);

    template <class T>
    engine::Ref<T> GetOrAddComponent() {
        return SceneObjectExtension::GetOrAddComponent<T>(GetObject());
    }
};

/// The same base, as the game's core classes name it.
class CoreExtendedComponent : public ExtendedComponent {};

}  // namespace foundation
