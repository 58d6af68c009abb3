#pragma once

#include <string>

#include "combat/pools/PoolInGame.h"

namespace combat {

/// Short ways to give a pooled copy back.
class PoolUtility {
public:
    /// To the PoolInGame that handed the object out last. Throws when it has no beacon for a T.
    template <class T>
    static void ReturnToPool_Beacon(const engine::Object& object) {
        const auto marker = foundation::ComponentStorage::GetElement<PoolBeacon>(object);
        engine::Required(dynamic_cast<BaseBeacon<T>*>(marker->ThisBeacon.get())).ReturnToThePool();
    }

    template <class T>
    static void ReturnToThePool(engine::Ref<T> component) {
        PoolHandler::Return(component);
    }

    template <class T>
    static void ReturnToThePool(engine::Ref<T> component, const std::string& key) {
        PoolHandler::Return(key, component);
    }
};

}  // namespace combat
