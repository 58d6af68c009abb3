#pragma once

#include "engine/render/Renderer.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"

namespace kit {

// These look for the main camera when they start, since a scene may list it after them.

class BillboardBase : public engine::Component {
public:
    static void Describe(engine::Type<BillboardBase>& type);

    void Init(engine::Ref<engine::Transform> target) { Target = target; }
    virtual void LookAtTarget() = 0;

    engine::Ref<engine::Transform> Target;
};

/// Turns as its target does: the main camera, unless it was given another.
class CameraBillboard : public BillboardBase {
public:
    static void Describe(engine::Type<CameraBillboard>& type);

    void LookAtTarget() override;

    engine::Vec3 rotationOffset;  ///< Euler angles.

private:
    void OnStart() override;
    void OnFrame() override { LookAtTarget(); }
};

/// A world canvas that hovers over the parent it was made under, and ends with it. It moves below
/// the main camera so as to turn with that, and rests while a renderer of its own is out of view.
class UIBillboard : public BillboardBase, public engine::IVisibilityListener {
public:
    static void Describe(engine::Type<UIBillboard>& type);

    void LookAtTarget() override {}

private:
    void OnCreate() override { Target = GetTransform().Parent(); }
    void OnStart() override;
    void OnFrame() override;
    void OnBecameVisible() override { SetEnabled(true); }
    void OnBecameInvisible() override { SetEnabled(false); }

    engine::Ref<engine::Canvas> _canvas;
    float _yOffset = 1.5f;  ///< Metres above the target.
};

/// Keeps one rotation in the world, however its parent turns.
class DirectionBillboard : public engine::Component {
public:
    static void Describe(engine::Type<DirectionBillboard>& type);

private:
    void OnLateFrame() override { GetTransform().SetEulerAngles(_direction * 90.0f); }

    engine::Vec3 _direction;  ///< Euler angles, in quarter turns.
};

/// Faces the same way as the main camera.
class LookAtCamera : public engine::Component {
public:
    static void Describe(engine::Type<LookAtCamera>& type) { type.Namespace("Misc"); }

private:
    void OnStart() override;
    void OnLateFrame() override { GetTransform().SetRotation(_mCamera->Rotation()); }

    engine::Ref<engine::Transform> _mCamera;
};

}  // namespace kit
