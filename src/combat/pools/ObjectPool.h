#pragma once

#include <algorithm>
#include <typeinfo>
#include <vector>

#include "engine/scene/Instantiate.h"
#include "engine/scene/Transform.h"

namespace combat {

namespace pool {

/// A pool of whatever kind of component.
class BasePool {
public:
    virtual ~BasePool() = default;

    const std::type_info* BaseType = nullptr;  ///< The class of the pooled components.
};

}  // namespace pool

/// A stack of copies of one component's template. It never switches a copy on or off: the free ones
/// stay in the scene, under `parent`.
template <std::derived_from<engine::Component> T>
class ObjectPool final : public pool::BasePool {
public:
    void Initialize(engine::Ref<engine::Transform> newParent, int newCount, engine::Ref<T> source) {
        parent = newParent;
        count = newCount;
        pooledObject = source;
        SetPreload();
    }

    /// Makes `count` more free copies.
    void SetPreload() {
        for (int made = 0; made < count; ++made) {
            InPool.push_back(MakeCopy());
        }
    }

    /// The free copy that came back last, or else a new one.
    engine::Ref<T> Get() {
        engine::Ref<T> copy;
        while (!copy && !InPool.empty()) {
            copy = InPool.back();
            InPool.pop_back();
        }
        InGame.push_back(copy ? copy : MakeCopy());
        return InGame.back();
    }

    /// A copy that is free already keeps its one place.
    void Return(engine::Ref<T> value) {
        std::erase(InGame, value);
        value->GetTransform().SetParent(parent);
        if (std::ranges::find(InPool, value) == InPool.end()) {
            InPool.push_back(value);
        }
    }

    engine::Ref<engine::Transform> parent;
    int count = 0;  ///< How many copies are made in advance.
    engine::Ref<T> pooledObject;
    std::vector<engine::Ref<T>> InGame;  ///< Handed out.
    std::vector<engine::Ref<T>> InPool;  ///< Free; the top of the stack is at the back.

private:
    engine::Ref<T> MakeCopy() const {
        const engine::Ref<T> copy = engine::Instantiate(pooledObject);
        copy->GetTransform().SetParent(parent);
        return copy;
    }
};

}  // namespace combat
