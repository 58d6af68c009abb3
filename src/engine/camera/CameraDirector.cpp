/*
 * Computes the virtual cameras once per DirectAll and hands the winner to the directors, which
 * stand in a shared list from OnEnable to OnDisable. Each one passes it through a blend of its own
 * and writes the outcome to the Transform and Camera beside it.
 */
#include "engine/camera/CameraDirector.h"

#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"

namespace engine {

namespace {

Global<std::vector<Ref<CameraDirector>>> directors;

}  // namespace

void CameraDirector::Describe(Type<CameraDirector>& type) {
    type.Field("blendSeconds", &CameraDirector::_blendSeconds);
    type.Field("realTime", &CameraDirector::_realTime);
}

void CameraDirector::DirectAll() {
    const Ref<VirtualCamera> live = VirtualCamera::ComputeAll();
    for (std::size_t index = 0; live && index < directors->size(); ++index) {
        CameraDirector& director = *(*directors)[index];
        Guarded(&director, [&] { director.Show(*live); });
    }
}

void CameraDirector::OnEnable() {
    // Drops what the blend held before, so a director enabled again does not start from an old
    // view.
    _blend = {};
    directors->push_back(this);
}

void CameraDirector::OnDisable() {
    std::erase(*directors, Ref(this));
}

void CameraDirector::Show(VirtualCamera& live) {
    const CameraPose& view =
        _blend.Advance(live, _blendSeconds, _realTime ? Time::RealDelta() : Time::Delta());
    GetTransform().SetPose(view.position, view.rotation);
    GetComponent<Camera>()->SetFieldOfView(view.fieldOfView);
}

}  // namespace engine
