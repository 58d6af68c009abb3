#pragma once

#include <span>
#include <vector>

#include "engine/render/ColorGradient.h"
#include "engine/render/Renderer.h"

namespace engine {

/// Draws an unlit ribbon through a list of points, turned to the camera.
class LineRenderer : public Renderer {
public:
    static void Describe(Type<LineRenderer>& type);

    /// In the object's space, unless `worldSpace` is set.
    std::span<const Vec3> Points() const { return _points; }
    /// Throws for an index out of range.
    void SetPoint(int index, Vec3 point) { _points.at(static_cast<std::size_t>(index)) = point; }

    Bounds WorldBounds() const override;
    void Submit(DrawList& list) const override;

private:
    Vec3 WorldPoint(std::size_t index) const;
    /// 0 for the first point, 1 for the last.
    float ShareAt(std::size_t index) const;

    std::vector<Vec3> _points{kZero, kForward};
    bool _worldSpace = false;
    Curve _width = Curve::Constant(0.1f);  ///< Metres, from the first point (0) to the last (1).
    ColorGradient _color;
    Pattern _pattern = Pattern::Beam;  ///< Unless the material has a texture.
    float _additive = 0.0f;            ///< 0 covers what is behind, 1 adds light to it.
};

}  // namespace engine
