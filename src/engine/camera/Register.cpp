/*
 * Makes the camera components known to the registry and has DirectAll run at the Cameras moment,
 * which sets the virtual cameras computing and the directors showing them.
 */
#include "engine/Register.h"

#include "engine/camera/CameraBodies.h"
#include "engine/camera/CameraDirector.h"
#include "engine/camera/CameraNoise.h"
#include "engine/camera/StateDrivenCamera.h"
#include "engine/data/Registry.h"

namespace engine {

void RegisterCamera(Registry& registry) {
    registry.Add<CameraDirector>();
    registry.Add<VirtualCamera>();
    registry.Add<StateDrivenCamera>();
    registry.Add<FollowBody>();
    registry.Add<FramingBody>();
    registry.Add<CameraNoise>();
    RunAt(Moment::Cameras, &CameraDirector::DirectAll);
}

}  // namespace engine
