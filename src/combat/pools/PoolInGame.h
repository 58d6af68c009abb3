#pragma once

#include <memory>
#include <string>

#include "combat/pools/PoolBeacon.h"
#include "combat/pools/PoolHandler.h"
#include "engine/core/Log.h"
#include "foundation/scene/SceneObjectExtension.h"

namespace combat {

/// The settings of a pool that is placed in a scene.
class BasePool : public engine::Component {
public:
    static void Describe(engine::Type<BasePool>& type) {
        type.Field("PoolKey", &BasePool::PoolKey);
        type.Field("PoolParent", &BasePool::PoolParent);
        type.Field("InitializeCount", &BasePool::InitializeCount);
        type.Field("needPoolBeacon", &BasePool::needPoolBeacon);
        type.Field("needSaveCS", &BasePool::needSaveCS);
    }

    std::string PoolKey;
    engine::Ref<engine::Transform> PoolParent;
    int InitializeCount = 10;
    bool needPoolBeacon = true;  ///< Whether a copy that is handed out gets a PoolBeacon.
    bool needSaveCS = true;      ///< Whether it is added to the component storage.
};

/// Keeps a pool of one template under its key. The key and the free copies go with the component.
template <class T>
class PoolInGame : public BasePool {
public:
    static void Describe(engine::Type<PoolInGame>& type) {
        type.template Extends<BasePool>();
        type.Field("pooledObject", &PoolInGame::pooledObject);
        type.Operation("Initialize", &PoolInGame::Initialize);
        type.Operation("GetObject", &PoolInGame::GetObject);
        type.Operation("Return", &PoolInGame::Return);
    }

    /// Always logs an error line. Throws when the key is taken.
    virtual void Initialize() {
        engine::Log::Error("Initialize");
        currentPool = PoolHandler::AddPool(pooledObject, PoolKey, InitializeCount, PoolParent);
    }

    /// Hands out a copy. The pool's own object is `Component::GetObject()`.
    virtual engine::Ref<T> GetObject() {
        const engine::Ref<T> element = engine::Required(currentPool).Get();
        if (needPoolBeacon) {
            AttachBeacon(element);
        }
        if (needSaveCS) {
            foundation::ComponentStorage::Add(*element);
        }
        return element;
    }

    virtual void Return(engine::Ref<T> returnValue) {
        engine::Required(currentPool).Return(returnValue);
    }

    std::shared_ptr<ObjectPool<T>> currentPool;
    engine::Ref<T> pooledObject;

protected:
    PoolInGame() = default;

    void OnDestroy() override {
        if (!currentPool) {
            return;
        }
        PoolHandler::RemovePool(*currentPool);
        for (const engine::Ref<T>& copy : currentPool->InPool) {
            if (copy) {
                engine::Destroy(copy->GetObject());
            }
        }
    }

private:
    void AttachBeacon(engine::Ref<T> element) {
        const auto marker =
            foundation::SceneObjectExtension::GetOrAddComponent<PoolBeacon>(element->GetObject());
        auto beacon = std::make_unique<BaseBeacon<T>>();
        beacon->Initialize(this, element, marker);
        marker->ThisBeacon = std::move(beacon);
    }
};

/// A pool of any template, held by its transform. It fills itself when it is created.
class TransformPool : public PoolInGame<engine::Transform> {
private:
    void OnCreate() override { Initialize(); }
};

}  // namespace combat
