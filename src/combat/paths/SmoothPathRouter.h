#pragma once

#include <vector>

#include "combat/paths/IPathProvider.h"
#include "engine/render/Gizmos.h"
#include "engine/scene/Component.h"
#include "foundation/serialization/InterfaceReference.h"

namespace combat {

/// Another path with its corners cut. It smooths once, when it is first asked about its points, and
/// takes no notice of later changes to that path until SmoothPath is called.
class SmoothPathRouter : public engine::Component,
                         public ISmoothPathProvider,
                         public engine::IDrawsGizmos {
public:
    static void Describe(engine::Type<SmoothPathRouter>& type);

    // These two are the wrapped path's.
    engine::Vec3 StartPosition() const override { return _provider.Value()->StartPosition(); }
    std::span<const engine::Vec3> FullPath() const override {
        return _provider.Value()->FullPath();
    }

    std::optional<engine::Vec3> GetTargetPosition(int index) const override;
    int GetNearestPoint(engine::Vec3 position) const override;
    bool IsCompleted(int currentIndex) const override;

    void SmoothPath() override { _parsedPoints = Smoothed(); }
    bool IsSmoothed() const { return !_parsedPoints.empty(); }

private:
    void OnLoaded() override;
    void OnDrawGizmosSelected() override;

    const std::vector<engine::Vec3>& Points() const;
    std::vector<engine::Vec3> Smoothed() const;

    foundation::InterfaceReference<IPathProvider> _provider;
    float _smoothness = 1.0f;       ///< Smoothed points for each resampled one.
    float _segmentDistance = 0.1f;  ///< Metres between the resampled points.
    mutable std::vector<engine::Vec3> _parsedPoints;
};

}  // namespace combat
