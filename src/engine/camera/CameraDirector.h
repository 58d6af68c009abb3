#pragma once

#include "engine/camera/CameraBlend.h"

namespace engine {

/// Gives the Camera on this object the pose and the lens of the virtual camera with the highest
/// priority, blending when that changes. With no virtual camera it leaves the Camera alone.
class CameraDirector : public Component {
public:
    static void Describe(Type<CameraDirector>& type);

    /// The camera that is shown or being blended to.
    Ref<VirtualCamera> Live() const { return _blend.Live(); }

    /// Gives every enabled director its turn.
    static void DirectAll();

private:
    void OnEnable() override;
    void OnDisable() override;

    void Show(VirtualCamera& live);

    float _blendSeconds = 0.5f;
    bool _realTime = false;  ///< Whether blends ignore the time scale.
    CameraBlend _blend;
};

}  // namespace engine
