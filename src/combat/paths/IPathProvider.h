#pragma once

#include <optional>
#include <span>

#include "engine/core/Math.h"

namespace combat {

/// An indexed path of points in the world.
class IPathProvider {
public:
    virtual ~IPathProvider() = default;

    virtual engine::Vec3 StartPosition() const = 0;
    /// None past the end.
    virtual std::optional<engine::Vec3> GetTargetPosition(int index) const = 0;
    /// Not to be held past a call.
    virtual std::span<const engine::Vec3> FullPath() const = 0;
    /// The index of the nearest point; -1 for an empty path.
    virtual int GetNearestPoint(engine::Vec3 position) const = 0;
    virtual bool IsCompleted(int currentIndex) const = 0;
};

class ISmoothPathProvider : public IPathProvider {
public:
    virtual void SmoothPath() = 0;
};

}  // namespace combat
