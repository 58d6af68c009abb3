/*
 * Runs a state machine whose states each play a clip, or plays one clip without a controller.
 * Parameters are bits in a single number, so a transition is tested with two masks. ChooseClip
 * enters the first state when none is set, drops what the state ignores and then takes at most one
 * transition. Both transitions and direct requests end in Enter, which records the state and
 * starts its clip.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/AnimatorController.h"
#include "engine/core/Log.h"

namespace engine {

void Animator::Describe(Type<Animator>& type) {
    type.Extends<ClipPlayer>();
    type.Field("controller", &Animator::_controller);
    type.Field("clip", &Animator::_onlyClip);
    type.Operation("SetTrigger", &Animator::WiredSetTrigger);
    type.Operation("ResetTrigger", &Animator::WiredResetTrigger);
    type.Operation("Play", &Animator::WiredPlay);
}

void Animator::SetBool(std::string_view name, bool value) {
    // Without a controller the bit is 0, and both branches then leave the parameters as they are.
    const std::uint32_t bit = _controller ? _controller->ParameterBit(name) : 0u;
    _parameters = value ? _parameters | bit : _parameters & ~bit;
}

bool Animator::GetBool(std::string_view name) const {
    return _controller && (_parameters & _controller->ParameterBit(name)) != 0;
}

void Animator::CrossFade(std::string_view state, float seconds) {
    if (const std::optional<int> index =
            _controller ? _controller->FindState(state) : std::nullopt) {
        // Entered at once, so a call before the first step also keeps ChooseClip from starting
        // state 0.
        Enter(*index, seconds);
    } else {
        Log::Warning("{}: there is no state '{}'", Label(), state);
    }
}

std::string_view Animator::StateName() const {
    // Before anything plays, this names the first state, since that is where ChooseClip will
    // begin.
    return _controller ? _controller->States()[std::max(_state, 0)].name : std::string_view();
}

std::vector<Ref<AnimationClip>> Animator::Clips() const {
    std::vector<Ref<AnimationClip>> clips;
    if (_onlyClip) {
        clips.push_back(_onlyClip);
    }
    if (_controller) {
        for (const AnimatorState& state : _controller->States()) {
            if (state.clip) {
                clips.push_back(state.clip);
            }
        }
    }
    return clips;
}

void Animator::ChooseClip() {
    if (_state < 0) {
        Enter(0, 0.0f);
    }
    if (_controller) {
        const AnimatorState& state = _controller->States()[_state];
        // Dropped before any transition is tested, so an ignored trigger cannot open one that
        // applies to all states either.
        _parameters &= ~state.ignored;
        // Transitions from any state go first; the state's own are tried only if none of those
        // entered a state.
        if (!TakeFirst(_controller->AnyStateTransitions())) {
            TakeFirst(state.transitions);
        }
    }
}

bool Animator::TakeFirst(const std::vector<AnimatorTransition>& transitions) {
    for (const AnimatorTransition& transition : transitions) {
        const std::uint32_t watched = transition.required | transition.forbidden;
        // Required bits must be set and forbidden ones clear; the rest do not matter. With 001
        // required and 100 forbidden, 011 passes because 011 & 101 is 001, but 111 does not.
        if ((_parameters & watched) != transition.required ||
            (transition.at && Progress() < *transition.at)) {
            continue;
        }
        // Only triggers are used up; other required parameters stay set. This happens even when
        // the state is already playing and does not restart, in which case the search goes on.
        _parameters &= ~(transition.required & _controller->TriggerBits());
        if (transition.state != _state || transition.restart) {
            Enter(transition.state, transition.fade);
            return true;
        }
    }
    return false;
}

void Animator::Enter(int state, float fade) {
    _state = state;
    if (_controller) {
        const AnimatorState& entered = _controller->States()[state];
        StartClip(entered.clip, fade, entered.speed);
    } else {
        // Without a controller, 0 is the only state, and ChooseClip has nothing more to do once it
        // is entered.
        StartClip(_onlyClip, fade);
    }
}

void Animator::Rewind() {
    // Below 0 again, so the next ChooseClip starts from the first state, with every parameter
    // clear.
    _state = -1;
    _parameters = 0;
}

void Animator::OnLoaded() {
    // Enter looks at the controller first, so a clip beside it would never be played.
    if (_controller && _onlyClip) {
        throw DataError("an Animator has a controller or a clip, not both");
    }
    ClipPlayer::OnLoaded();
}

}  // namespace engine
