/*
 * Turns a list of points into a ribbon that faces the camera. Submit makes one edge across the
 * ribbon at each point and joins it to the edge before, so a single point draws nothing.
 */
#include "engine/render/LineRenderer.h"

#include "engine/render/internal/DrawList.h"
#include "engine/scene/Transform.h"

namespace engine {

void LineRenderer::Describe(Type<LineRenderer>& type) {
    type.Extends<Renderer>();
    type.Field("points", &LineRenderer::_points);
    type.Field("worldSpace", &LineRenderer::_worldSpace);
    type.Field("width", &LineRenderer::_width);
    type.Field("color", &LineRenderer::_color);
    type.Field("pattern", &LineRenderer::_pattern);
    type.Field("additive", &LineRenderer::_additive);
}

Bounds LineRenderer::WorldBounds() const {
    // Starts at the first point, since a box begun at the world's origin would reach from there to
    // the line.
    Bounds bounds = Bounds::Around(_points.empty() ? kZero : WorldPoint(0), kZero);
    for (std::size_t i = 0; i < _points.size(); ++i) {
        bounds.Encapsulate(Bounds::Around(WorldPoint(i), Vec3(_width.Evaluate(ShareAt(i)))));
    }
    return bounds;
}

void LineRenderer::Submit(DrawList& list) const {
    list.BeginSprites(_pattern, _additive);
    SpriteEdge previous;
    for (std::size_t i = 0; i < _points.size(); ++i) {
        const Vec3 point = WorldPoint(i);
        // An inner point takes its direction from both neighbours, which halves the bend between
        // segments; an end point uses its one neighbour.
        const Vec3 along =
            WorldPoint(std::min(i + 1, _points.size() - 1)) - WorldPoint(i > 0 ? i - 1 : 0);
        // At right angles to both the line of sight and the ribbon, which turns its flat side to
        // the camera.
        const Vec3 across = Normalized(glm::cross(point - list.View().position, along));
        const SpriteEdge edge{point, across * (_width.Evaluate(ShareAt(i)) * 0.5f),
                              _color.Evaluate(ShareAt(i))};
        if (i > 0) {
            list.AddSprite(previous, edge);
        }
        previous = edge;
    }
}

Vec3 LineRenderer::WorldPoint(std::size_t index) const {
    return _worldSpace ? _points[index] : GetTransform().PointToWorld(_points[index]);
}

float LineRenderer::ShareAt(std::size_t index) const {
    // Of five points, index 1 gives 1 / 4 = 0.25, however far apart the points lie.
    return InverseLerp(0.0f, static_cast<float>(_points.size() - 1), static_cast<float>(index));
}

}  // namespace engine
