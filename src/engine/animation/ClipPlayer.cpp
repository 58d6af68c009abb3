/*
 * Runs the clip players in one pass per call of AdvanceAll. On its turn a player lets its subclass
 * choose a clip, hands a newly started one to the rig, moves its clocks on, writes the pose and
 * then calls the events it has reached. StartClip only resets the state, and `_justStarted`
 * carries the news to the next turn.
 */
#include "engine/animation/ClipPlayer.h"

#include "engine/animation/AnimationRig.h"
#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "engine/time/Time.h"

namespace engine {

namespace {

/// In the order they were enabled. One that stops stays until the end of the next pass.
Global<std::vector<Ref<ClipPlayer>>> players;

}  // namespace

void ClipPlayer::Describe(Type<ClipPlayer>& type) {
    type.Field("speed", &ClipPlayer::_speed);
    type.Field("realTime", &ClipPlayer::_realTime);
    type.Operation("SetSpeed", &ClipPlayer::SetSpeed);
}

// Defined here, where AnimationRig is a complete type, as the unique_ptr needs in order to delete
// it.
ClipPlayer::ClipPlayer() = default;
ClipPlayer::~ClipPlayer() = default;

void ClipPlayer::AdvanceAll() {
    // By index: a clip can enable more players.
    for (std::size_t index = 0; index < players->size(); ++index) {
        // A plain pointer is taken because the list can reallocate while Advance runs.
        ClipPlayer* player = (*players)[index].Get();
        if (player != nullptr && player->IsActiveAndEnabled()) {
            Guarded(player, [player] { player->Advance(); });
        }
    }
    std::erase_if(*players, [](const Ref<ClipPlayer>& player) {
        if (player) {
            // Clearing the flag along with the entry lets a later OnEnable add the player again.
            player->_listed = player->IsActiveAndEnabled();
        }
        return !player || !player->_listed;
    });
}

void ClipPlayer::StartClip(Ref<AnimationClip> clip, float fade, float clipSpeed) {
    _clip = clip;
    _clipSpeed = clipSpeed;
    _time = 0.0;
    _fade = fade;
    _fadeElapsed = 0.0f;
    _eventLapStart = 0.0;
    _nextEvent = 0;
    _justStarted = true;
    _settled = false;
}

float ClipPlayer::Progress() const {
    if (_justStarted) {
        return 0.0f;
    }
    const double length = _clip ? _clip->Length() : 0.0;
    if (length <= 0.0) {
        return 1.0f;
    }
    // Five seconds into a clip of 2 give 2.5. The max lifts a time that Reached accepts just short
    // of the end to a full 1.
    return static_cast<float>((Time::Reached(_time, length) ? std::max(_time, length) : _time) /
                              length);
}

void ClipPlayer::OnLoaded() {
    for (const Ref<AnimationClip>& clip : Clips()) {
        clip->CheckAgainst(GetTransform());
    }
}

void ClipPlayer::OnEnable() {
    _settled = false;
    // A player that is disabled and enabled again before the pass cleans up is still listed, and
    // must not get two turns.
    if (!std::exchange(_listed, true)) {
        players->push_back(this);
    }
}

void ClipPlayer::OnDisable() {
    if (!GetObject().IsActive()) {
        StartClip(nullptr, 0.0f);
        Rewind();
    }
}

void ClipPlayer::Advance() {
    if (!_rig) {
        _rig = std::make_unique<AnimationRig>(GetTransform(), Clips());
    }
    ChooseClip();
    // Comes after ChooseClip, so a clip chosen there is posed in this same turn.
    if (std::exchange(_justStarted, false)) {
        _rig->Switch(_clip);
    }
    const float delta = std::max(_speed, 0.0f) * (_realTime ? Time::RealDelta() : Time::Delta());
    _time += delta * _clipSpeed;
    _fadeElapsed += delta;
    if (_settled) {
        return;
    }

    const AnimationClip* clip = _clip.Get();
    const bool loops = clip != nullptr && clip->Loops();
    // With no clip Progress is 1, which keeps the fmod below from dividing by the zero length.
    const bool isOver = !loops && Progress() >= 1.0f;
    const double length = clip != nullptr ? clip->Length() : 0.0;
    const double time = isOver ? length : std::fmod(_time, length);
    const float weight = Time::Reached(_fadeElapsed, _fade) ? 1.0f : _fadeElapsed / _fade;
    _settled = isOver && weight == 1.0f;
    _rig->Pose(static_cast<float>(time), weight);
    if (clip != nullptr) {
        CallEvents(*clip);
    }
}

void ClipPlayer::CallEvents(const AnimationClip& clip) {
    const std::vector<AnimationEvent>& events = clip.Events();
    // Any call can start another clip or destroy this player.
    while (!_justStarted && !IsDestroyed() && _nextEvent < events.size() &&
           Time::Reached(_time, _eventLapStart + events[_nextEvent].time)) {
        // The event index and lap are moved on before the call, because the call may start another
        // clip and reset both.
        const AnimationEvent& event = events[_nextEvent++];
        if (_nextEvent == events.size() && clip.Loops()) {
            // Whole laps that one step jumps over make no calls.
            const double presentLapStart = _time - std::fmod(_time, clip.Length());
            // With a length of 1 and a time of 3.4, the next lap starts at 3, not 1. The max
            // matters when the last event fires a hair before the lap ends: the next lap must
            // still come after this one.
            _eventLapStart = std::max(_eventLapStart + clip.Length(), presentLapStart);
            _nextEvent = 0;
        }
        event.Call(GetTransform());
    }
}

}  // namespace engine
