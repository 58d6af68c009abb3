#pragma once

#include "engine/core/Geometry.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

namespace engine {

/// A view of the scene along its object's forward axis, filling the screen.
///
/// Only the main camera is drawn; any other still converts between the world and the screen. Screen
/// points are pixels from the bottom left, with z the metres in front of the camera.
class Camera : public Component {
public:
    static void Describe(Type<Camera>& type);

    /// Of the enabled cameras that do not say `main: false`, the one enabled first; else unset.
    static Ref<Camera> Main();

    /// Vertical, in degrees. On a screen narrower than `minAspect` the view grows taller instead of
    /// losing its sides.
    float FieldOfView() const { return _fieldOfView; }
    void SetFieldOfView(float degrees) { _fieldOfView = degrees; }

    float NearClip() const { return _nearClip; }

    /// The layers that are drawn.
    LayerMask Layers() const { return _layers; }
    /// The layers that are drawn over all the others, so that hands never sink into a wall.
    LayerMask FrontLayers() const { return _frontLayers; }

    /// Whether later passes want the depth as a texture. The renderer draws it into one regardless.
    bool RendersDepthTexture() const { return _depthTexture; }
    void SetRendersDepthTexture(bool renders) { _depthTexture = renders; }

    Vec2Int PixelSize() const;
    /// Width over height.
    float Aspect() const;

    /// From world to camera space; the object's scale does not count.
    Mat4 ViewMatrix() const;
    Mat4 ProjectionMatrix() const;

    /// z is negative for a point behind the camera.
    Vec3 WorldToScreen(Vec3 world) const;
    Vec3 ScreenToWorld(Vec3 screen) const;
    /// The same with x and y as fractions of the screen.
    Vec3 WorldToViewport(Vec3 world) const;
    Vec3 ViewportToWorld(Vec3 viewport) const;
    /// Starts on the near clip plane.
    Ray ScreenRay(Vec2 screen) const;

private:
    void OnEnable() override;
    void OnDisable() override;

    /// Half the width and height of what is seen that far ahead.
    Vec2 HalfExtentsAt(float depth) const;

    bool _main = true;
    float _fieldOfView = 60.0f;
    float _minAspect = 9.0f / 16.0f;
    float _nearClip = 0.1f;
    float _farClip = 300.0f;
    bool _orthographic = false;
    float _orthographicSize = 5.0f;  ///< Half the view's height, in metres.
    LayerMask _layers = LayerMask::Everything();
    LayerMask _frontLayers;
    bool _depthTexture = false;
};

}  // namespace engine
