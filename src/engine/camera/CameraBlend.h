#pragma once

#include "engine/camera/VirtualCamera.h"

namespace engine {

/// Carries a view smoothly from one virtual camera to the next.
class CameraBlend {
public:
    /// The view for this frame, `delta` seconds on. When `live` is another camera than last time, a
    /// blend to it starts, over its own BlendIn or else `seconds`. The first camera is cut to.
    const CameraPose& Advance(VirtualCamera& live, float seconds, float delta);

    Ref<VirtualCamera> Live() const { return _live; }

private:
    Ref<VirtualCamera> _live;
    Ref<VirtualCamera> _outgoing;  ///< Unset when the blend starts from a view that stands still.
    CameraPose _from;
    CameraPose _view;
    float _duration = 0.0f;
    float _elapsed = 0.0f;
    bool _hasView = false;
};

}  // namespace engine
