/*
 * Turns or places objects to suit a camera, a target or a fixed direction. CameraBillboard copies
 * its target's rotation each frame, while UIBillboard turns by being the camera's child and only
 * sets its position. The main camera is looked up once, at the start, so a later change of main
 * camera is not followed.
 */
#include "kit/looks/Billboards.h"

#include "engine/render/Camera.h"

namespace kit {

using engine::Camera;

namespace {

constexpr std::string_view kNamespace = "Misc.Billboards";

}  // namespace

void BillboardBase::Describe(engine::Type<BillboardBase>& type) {
    type.Namespace(kNamespace);
    type.Field("Target", &BillboardBase::Target);
    type.Operation("Init", &BillboardBase::Init);
    type.Operation("LookAtTarget", &BillboardBase::LookAtTarget);
}

void CameraBillboard::Describe(engine::Type<CameraBillboard>& type) {
    type.Namespace(kNamespace);
    type.Extends<BillboardBase>();
    type.Field("rotationOffset", &CameraBillboard::rotationOffset);
}

void CameraBillboard::LookAtTarget() {
    // The offset goes on the right, so it turns about the target's own axes.
    GetTransform().SetRotation(Target->Rotation() * engine::Euler(rotationOffset));
}

void CameraBillboard::OnStart() {
    if (!Target) {
        Target = Camera::Main()->GetTransform();
    }
}

void UIBillboard::Describe(engine::Type<UIBillboard>& type) {
    type.Namespace(kNamespace);
    type.Extends<BillboardBase>();
    type.Field("_canvas", &UIBillboard::_canvas);
    type.Field("_yOffset", &UIBillboard::_yOffset);
}

void UIBillboard::OnStart() {
    const engine::Ref<Camera> camera = Camera::Main();
    _canvas->SetEventCamera(camera);
    // OnCreate has already kept the first parent as `Target`; this step replaces that parent.
    GetTransform().SetParent(camera->GetTransform());
}

void UIBillboard::OnFrame() {
    if (Target) {
        // Set afresh each frame, as the camera carries its children along.
        GetTransform().SetPosition(Target->Position() + engine::kUp * _yOffset);
    } else {
        engine::Destroy(GetObject());
    }
}

void DirectionBillboard::Describe(engine::Type<DirectionBillboard>& type) {
    type.Namespace(kNamespace);
    type.Field("_direction", &DirectionBillboard::_direction);
}

void LookAtCamera::OnStart() {
    _mCamera = Camera::Main()->GetTransform();
}

}  // namespace kit
