#pragma once

#include <memory>

#include "engine/scene/Component.h"
#include "foundation/scene/ComponentStorage.h"

namespace combat {

class PoolBeacon;

template <class T>
class PoolInGame;

/// A pooled copy's way home.
class Beacon {
public:
    virtual ~Beacon() = default;

    /// Takes the PoolBeacon out of the component storage.
    virtual void Release() = 0;

    engine::Ref<PoolBeacon> MonoMain;
};

/// Marks an object that a PoolInGame has handed out, so that it can go back by its object alone.
class PoolBeacon : public engine::Component {
public:
    std::unique_ptr<Beacon> ThisBeacon;

private:
    void OnDestroy() override {
        if (ThisBeacon) {
            ThisBeacon->Release();
        }
    }
};

template <class T>
class BaseBeacon final : public Beacon {
public:
    void Initialize(engine::Ref<PoolInGame<T>> pool, engine::Ref<T> component,
                    engine::Ref<PoolBeacon> baseMono) {
        MonoMain = baseMono;
        Component = component;
        Pool = pool;
        foundation::ComponentStorage::Add(*baseMono);
    }

    void ReturnToThePool() { Pool->Return(Component); }
    void Release() override { foundation::ComponentStorage::Remove<PoolBeacon>(*MonoMain); }

    engine::Ref<PoolInGame<T>> Pool;  ///< The one that handed the copy out.
    engine::Ref<T> Component;
};

}  // namespace combat
