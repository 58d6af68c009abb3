#pragma once

#include <vector>

#include "combat/paths/IPathProvider.h"
#include "engine/core/Event.h"
#include "engine/render/Gizmos.h"
#include "engine/scene/Component.h"
#include "foundation/serialization/InterfaceReference.h"

namespace combat {

/// Holds a path and a place on it.
class IPathFollower {
public:
    virtual ~IPathFollower() = default;

    virtual engine::Ref<IPathProvider> Provider() const = 0;
    /// False without a provider.
    virtual bool IsPathCompleted() const = 0;
    virtual int CurrentPathIndex() const = 0;
    virtual void GoToNext() = 0;
    virtual std::vector<engine::Vec3> GetNextTargets() const = 0;
    /// Goes back to index 0.
    virtual void Clear() = 0;
    /// Handing over the provider that it already has leaves the index alone; none stops the route.
    virtual void ChangeProvider(engine::Ref<IPathProvider> provider, int pointIndex) = 0;
};

class PathFollower : public engine::Component, public IPathFollower, public engine::IDrawsGizmos {
public:
    static void Describe(engine::Type<PathFollower>& type);

    engine::Ref<IPathProvider> Provider() const final { return _pathProvider.Value(); }
    bool IsPathCompleted() const final;
    int CurrentPathIndex() const final { return _currentPathIndex; }
    void SetCurrentPathIndex(int index) { _currentPathIndex = index; }
    void GoToNext() final { ++_currentPathIndex; }
    /// Not implemented: it throws.
    std::vector<engine::Vec3> GetNextTargets() const final;
    void Clear() final { _currentPathIndex = 0; }
    void ChangeProvider(engine::Ref<IPathProvider> provider, int pointIndex) override;

    virtual void StartRoute() = 0;
    virtual void StopRoute() = 0;

    engine::Event<> PathCompleted;  ///< At the end of a path that does not loop.

private:
    void OnDrawGizmos() override;

    foundation::InterfaceReference<IPathProvider> _pathProvider;
    int _currentPathIndex = 0;
};

}  // namespace combat
