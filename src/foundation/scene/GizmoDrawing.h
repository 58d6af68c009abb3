#pragma once

#include <memory>

#include "engine/render/Gizmos.h"
#include "engine/scene/Transform.h"

namespace foundation {

/// A shape that marks a place while gizmos are shown.
class IDrawingGizmo {
public:
    virtual ~IDrawingGizmo() = default;
    virtual void Draw(const engine::Transform& transform) const = 0;
};

/// An axis-aligned wire box, with a line that shows which way is forward.
struct GizmosCube : engine::Record, IDrawingGizmo {
    static void Describe(engine::Type<GizmosCube>& type);
    void Draw(const engine::Transform& transform) const override;

    engine::Color gizmosColor = engine::kClear;
    engine::Vec3 gizmosSize;
};

struct GizmosSphere : engine::Record, IDrawingGizmo {
    static void Describe(engine::Type<GizmosSphere>& type);
    void Draw(const engine::Transform& transform) const override;

    float Radius = 0.1f;
    engine::Color gizmosColor = engine::kRed;
};

/// Bits: the passes in which a gizmo is drawn.
enum class ExecutionMode { AlwaysDraw = 1, SelectedDraw = 2 };
ENGINE_ENUM_NAMES(ExecutionMode, AlwaysDraw, SelectedDraw)

/// Draws a shape at its object.
class GizmoDrawing : public engine::Component, public engine::IDrawsGizmos {
public:
    static void Describe(engine::Type<GizmoDrawing>& type);

    std::shared_ptr<IDrawingGizmo> Gizmo;
    ExecutionMode Mode = ExecutionMode::AlwaysDraw;

private:
    void OnDrawGizmos() override { DrawIn(ExecutionMode::AlwaysDraw); }
    void OnDrawGizmosSelected() override { DrawIn(ExecutionMode::SelectedDraw); }

    void DrawIn(ExecutionMode pass) const;
};

}  // namespace foundation
