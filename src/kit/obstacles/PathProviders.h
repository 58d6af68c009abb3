#pragma once

#include <vector>

#include "engine/scene/Transform.h"

namespace kit {

/// The points of a PathMovement.
class PathProvider : public engine::Component {
public:
    static void Describe(engine::Type<PathProvider>& type);

    /// Fills Positions from where the path's objects are now.
    virtual void Prepare();

    std::vector<engine::Ref<engine::Transform>> Path;
    std::vector<engine::Vec3> Positions;  ///< In the world.
};

/// Closes the path and rounds it into one Bézier curve. Preparing costs the cube of the number of
/// segments, so give a long path a greater `_segmentSize`.
class CurvePathProvider : public PathProvider {
public:
    static void Describe(engine::Type<CurvePathProvider>& type);

    void Prepare() override;
    /// Even steps along the closed outline; a side shorter than a segment gives none.
    std::vector<engine::Vec3> PreparePoints() const;

private:
    void OnLoaded() override;

    float _smoothing = 0.1f;    ///< Points for each segment: rounded, and at least one.
    float _segmentSize = 0.1f;  ///< Metres.
};

}  // namespace kit
