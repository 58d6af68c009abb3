#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"

namespace engine {

/// For a component with authoring aids, which it draws through Gizmos. While gizmos are shown, both
/// operations are called on every such component of an active object, for each picture.
class IDrawsGizmos {
public:
    virtual ~IDrawsGizmos() = default;
    virtual void OnDrawGizmos() {}
    /// The finer aids. There is no selection, so every object counts as selected.
    virtual void OnDrawGizmosSelected() {}
};

/// Lines over the picture, in world space. They count only inside the calls of IDrawsGizmos.
class Gizmos {
public:
    struct Line {
        Vec3 from;
        Vec3 to;
        Color color;
    };

    static bool AreShown();
    static void SetShown(bool shown);

    /// For what is drawn next. Each component starts with white.
    static void SetColor(Color color);

    static void DrawLine(Vec3 from, Vec3 to);
    static void DrawRay(Vec3 from, Vec3 direction) { DrawLine(from, from + direction); }
    static void DrawWireCube(Vec3 center, Vec3 size, Quat rotation = kNoRotation);
    /// A close net of lines, which reads as a solid ball.
    static void DrawSphere(Vec3 center, float radius);

    /// Has every component draw, and gives the lines.
    static std::vector<Line> Collect();
};

}  // namespace engine
