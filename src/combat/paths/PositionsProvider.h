#pragma once

#include <vector>

#include "combat/paths/MonoPathProvider.h"
#include "engine/render/Gizmos.h"

namespace combat {

/// A path typed in as a list of points. It takes no notice of where its object is.
///
/// The first entry is the start, in the world. Every target is its entry *plus* the first entry,
/// the first target included, which is therefore twice the start. The levels are laid out for that.
class PositionsProvider : public MonoPathProvider, public engine::IDrawsGizmos {
public:
    static void Describe(engine::Type<PositionsProvider>& type);

    engine::Vec3 StartPosition() const override { return Entry(0); }
    std::optional<engine::Vec3> GetTargetPosition(int index) const override;
    bool IsCompleted(int currentIndex) const override;

    // These three go by the entries as they are written.
    std::span<const engine::Vec3> FullPath() const override { return _targetPositions; }
    int GetNearestPoint(engine::Vec3 position) const override;
    /// The direction in which the path arrives at an entry; for the first, in which it leaves.
    engine::Vec3 GetNormal(int pathIndex) const;

private:
    void OnDrawGizmosSelected() override;

    /// Throws for an index out of range.
    engine::Vec3 Entry(int index) const;

    std::vector<engine::Vec3> _targetPositions;
};

}  // namespace combat
