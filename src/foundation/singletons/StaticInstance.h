#pragma once

#include "engine/core/Global.h"
#include "engine/scene/Scenes.h"

namespace foundation {

/// Base of a component, T, that is reached from anywhere. The one created last is the instance.
///
/// The base owns OnCreate and OnDestroy; a subclass overrides the hooks below instead.
template <class T>
class StaticInstance : public engine::Component {
public:
    /// The registered component; while there is none, what a search of the scenes finds.
    static engine::Ref<T> Instance() {
        return InstanceExists() ? *_internalInstance : engine::Scenes::FindComponent<T>();
    }

    /// Whether one is registered. Does not search.
    static bool InstanceExists() { return *_internalInstance != nullptr; }

    void Initialize() { Initialize(static_cast<T&>(*this)); }
    void Initialize(T& instance) {
        *_internalInstance = instance;
        InitializeInternal(instance);
    }

protected:
    StaticInstance() = default;

    /// Right after the registration.
    virtual void InitializeInternal(T& /*instance*/) {}
    /// On creation, after InitializeInternal.
    virtual void AwakeOverride() {}
    /// On destruction, when this is no longer registered.
    virtual void OnDestroyInternal() {}

private:
    void OnCreate() final {
        Initialize();
        AwakeOverride();
    }

    void OnDestroy() final {
        if (_internalInstance->Get() == this) {
            *_internalInstance = nullptr;
        }
        OnDestroyInternal();
    }

    void OnQuit() override { engine::Destroy(GetObject()); }

    static inline engine::Global<engine::Ref<T>> _internalInstance;
};

}  // namespace foundation
