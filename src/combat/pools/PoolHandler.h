#pragma once

#include <memory>
#include <string>

#include "combat/pools/ObjectPool.h"

namespace combat {

/// The pools by their keys. Asking for a pool as one of another T throws std::bad_cast.
class PoolHandler {
public:
    /// Throws when the key is taken.
    template <class T>
    static std::shared_ptr<ObjectPool<T>> AddPool(engine::Ref<T> pooledObject,
                                                  const std::string& poolKey, int count,
                                                  engine::Ref<engine::Transform> parent) {
        RequireFree(poolKey);
        const auto pool = std::make_shared<ObjectPool<T>>();
        pool->BaseType = &typeid(T);
        pool->Initialize(parent, count, pooledObject);
        Add(poolKey, pool);
        return pool;
    }

    /// Frees the pool's key, and forgets what was taken from it.
    static void RemovePool(const pool::BasePool& pool);

    /// Throws when the key has no pool.
    template <class T>
    static engine::Ref<T> Get(const std::string& key) {
        auto& pool = dynamic_cast<ObjectPool<T>&>(PoolOf(key));
        const engine::Ref<T> copy = pool.Get();
        NoteTaken(*copy, pool);
        return copy;
    }

    /// To the pool that it came from. Throws for a copy that is not out through Get.
    template <class T>
    static void Return(engine::Ref<T> value) {
        Return(LenderOf(*value), value);
    }

    /// Throws when the key has no pool.
    template <class T>
    static void Return(const std::string& key, engine::Ref<T> element) {
        Return(PoolOf(key), element);
    }

private:
    template <class T>
    static void Return(pool::BasePool& pool, engine::Ref<T> copy) {
        dynamic_cast<ObjectPool<T>&>(pool).Return(copy);
        NoteReturned(*copy);
    }

    static void RequireFree(const std::string& key);
    static void Add(const std::string& key, std::shared_ptr<pool::BasePool> pool);
    static pool::BasePool& PoolOf(const std::string& key);
    static pool::BasePool& LenderOf(const engine::Component& copy);
    static void NoteTaken(const engine::Component& copy, pool::BasePool& pool);
    static void NoteReturned(const engine::Component& copy);
};

}  // namespace combat
