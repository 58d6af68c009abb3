#pragma once

#include "combat/paths/MonoPathProvider.h"
#include "engine/navigation/Navigation.h"
#include "engine/render/Gizmos.h"

namespace combat {

/// A path whose points are the corners of a plan on the navigation mesh.
class NavMeshPathProvider : public MonoPathProvider, public engine::IDrawsGizmos {
public:
    static void Describe(engine::Type<NavMeshPathProvider>& type);

    /// Throws while there is no plan.
    engine::Vec3 StartPosition() const override { return Path.corners.at(0); }
    std::optional<engine::Vec3> GetTargetPosition(int index) const override;
    std::span<const engine::Vec3> FullPath() const override { return Path.corners; }
    /// Not implemented: it throws.
    int GetNearestPoint(engine::Vec3 position) const override;
    bool IsCompleted(int currentIndex) const override;

    engine::NavPath Path;

private:
    void OnDrawGizmosSelected() override;
};

}  // namespace combat
