#pragma once

#include <algorithm>
#include <vector>

#include "engine/scene/Component.h"

namespace combat {

/// What a Spawner can make, and what it has made.
class SpawnContainer : public engine::Component {
public:
    static void Describe(engine::Type<SpawnContainer>& type) {
        type.Namespace("Grannet.Spawning.Containers");
        type.Field("Templates", &SpawnContainer::Templates);
        type.Operation("Init", &SpawnContainer::Init);
    }

    /// Forgets the instances, and makes room for that many.
    virtual void Init(int capacity) {
        Instances.clear();
        Instances.reserve(static_cast<std::size_t>(std::max(capacity, 0)));
    }

    int Count() const { return static_cast<int>(Instances.size()); }
    virtual bool IsFull() const = 0;

    std::vector<engine::Ref<engine::Object>> Templates;
    /// Those that others have destroyed stay, and count, until the spawner is cleared.
    std::vector<engine::Ref<engine::Object>> Instances;
};

class InfiniteSpawnContainer : public SpawnContainer {
public:
    static void Describe(engine::Type<InfiniteSpawnContainer>& type) {
        type.Namespace("Grannet.Spawning.Containers");
        type.Extends<SpawnContainer>();
    }

    bool IsFull() const override { return false; }
};

class LimitedSpawnContainer : public SpawnContainer {
public:
    static void Describe(engine::Type<LimitedSpawnContainer>& type) {
        type.Namespace("Grannet.Spawning.Containers");
        type.Extends<SpawnContainer>();
        type.Field("Capacity", &LimitedSpawnContainer::Capacity);
    }

    /// Also makes that the limit.
    void Init(int capacity) override {
        Capacity = capacity;
        SpawnContainer::Init(capacity);
    }

    bool IsFull() const override { return Count() >= Capacity; }

    int Capacity = 0;
};

class IContainer {
public:
    virtual ~IContainer() = default;

    virtual bool IsFull() const = 0;
    virtual bool IsEmpty() const = 0;
};

/// Base of a component that holds things of any other kind.
class Container : public engine::Component, public IContainer {};

}  // namespace combat
