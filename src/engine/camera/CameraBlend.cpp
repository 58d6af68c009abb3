/*
 * Blends the camera view whenever the live camera changes, mixing position, rotation and field of
 * view with an eased share of the elapsed time.
 */
#include "engine/camera/CameraBlend.h"

#include "engine/time/Ease.h"

namespace engine {

const CameraPose& CameraBlend::Advance(VirtualCamera& live, float seconds, float delta) {
    if (_live != Ref(live)) {
        // A blend that is cut short hands over the view it had reached.
        _outgoing = _elapsed >= _duration ? _live : nullptr;
        _from = _view;
        // Without an earlier view there is nothing to blend from, so a zero duration makes a cut.
        _duration = _hasView ? live.BlendIn().value_or(seconds) : 0.0f;
        _elapsed = 0.0f;
        _live = live;
    }
    _hasView = true;
    _elapsed += delta;
    _view = live.Compute();
    if (_elapsed < _duration) {
        // Recomputed so that the blend leaves from a moving view; if the outgoing camera is
        // disabled, its last view stays in `_from`.
        if (_outgoing && _outgoing->IsActiveAndEnabled()) {
            _from = _outgoing->Compute();
        }
        const float share = Eased(Ease::InOutSine, _elapsed / _duration);
        _view = {Lerp(_from.position, _view.position, share),
                 Slerp(_from.rotation, _view.rotation, share),
                 Lerp(_from.fieldOfView, _view.fieldOfView, share)};
    }
    return _view;
}

}  // namespace engine
