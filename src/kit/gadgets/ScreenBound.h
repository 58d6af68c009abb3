#pragma once

#include <optional>

#include "engine/render/Camera.h"
#include "engine/render/Gizmos.h"
#include "shell/NewestInstance.h"

namespace kit {

/// The patch of the ground plane, y = 0, that a camera sees. The static operations go to the newest
/// ScreenBound, and throw when there is none.
class ScreenBound : public engine::Component,
                    public engine::IDrawsGizmos,
                    public shell::NewestInstance<ScreenBound> {
public:
    enum class ZOffsetMode { MinusPos, Pos, Value };

    /// The upper corners lie `_offset` of the way up the screen; the unscaled ones at its top.
    struct Bound {
        engine::Vec3 LeftDownBound;
        engine::Vec3 RightDownBound;
        engine::Vec3 LeftUpBound;
        engine::Vec3 RightUpBound;
        engine::Vec3 LeftUpBoundUnscaled;
        engine::Vec3 RightUpBoundUnscaled;
    };

    static void Describe(engine::Type<ScreenBound>& type);

    /// Worked out once a frame.
    static Bound GetBound();
    static void RecalculateBound();
    /// Whatever the point's height; the edges count as inside.
    static bool IsContainTopDown(engine::Vec3 pos);
    /// A screen point above the horizon gives a point on the camera's near plane.
    static engine::Vec3 ScreenToWorld(engine::Vec2 screenPos, const engine::Camera& cam);

    /// The depth that goes with a screen point. The ray through the point is the same at any.
    float GetCameraZOffset(const engine::Camera& cam) const;

private:
    void OnCreate() override { BecomeInstance(); }
    void OnFrame() override { RecalculateBound(); }
    void OnDrawGizmos() override;

    engine::Ref<engine::Camera> _mainCamera;
    float _offset = 0.85f;
    ZOffsetMode _cameraZOffsetMode = ZOffsetMode::MinusPos;
    float _cameraZOffsetValue = 0.0f;
    std::optional<Bound> _bound;
};

ENGINE_ENUM_NAMES(ScreenBound::ZOffsetMode, MinusPos, Pos, Value)

}  // namespace kit
