#pragma once

#include "foundation/config/AssetFactory.h"
#include "foundation/singletons/SingletonAttribute.h"

namespace foundation {

/// Base of an asset that is its own single instance, stored at the root under its class's name.
template <class T>
class AssetSingleton : public engine::Asset {
public:
    static void Describe(engine::Type<AssetSingleton>& type) {
        type.Annotate(SingletonAttribute());
    }

    /// Loaded when there is none. Throws a DataError when the asset is missing.
    static engine::Ref<T> Instance() {
        if (!InstanceExists()) {
            const engine::TypeInfo& type = engine::TypeOf<T>();
            InitializeInternal(AssetFactory<T>::CreateAndLoad(type, type.name));
        }
        return *_internalInstance;
    }

    /// Loads nothing.
    static bool InstanceExists() { return *_internalInstance != nullptr; }

    /// Forgets the instance if it is this one.
    void Unregister() {
        if (Instance().Get() == this) {
            DeinitializeInternal();
        }
    }

    static void InitializeInternal(engine::Ref<T> instance) { *_internalInstance = instance; }
    static void DeinitializeInternal() { *_internalInstance = nullptr; }

protected:
    AssetSingleton() = default;

private:
    static inline engine::Global<engine::Ref<T>> _internalInstance;
};

}  // namespace foundation
