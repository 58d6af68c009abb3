/*
 * Decides which named clip plays, and leaves the playing itself to ClipPlayer. Requests either
 * interrupt, which drops the queue and starts a clip immediately, or wait in the queue until
 * ChooseClip finds that progress has reached the point where the present clip gives way. Every
 * start goes through Begin, which keeps that point in step with the clip.
 */
#include "engine/animation/AnimationPlayer.h"

#include "engine/animation/AnimationClip.h"
#include "engine/core/Log.h"

namespace engine {

void AnimationPlayer::Describe(Type<AnimationPlayer>& type) {
    type.Extends<ClipPlayer>();
    type.Field("clips", &AnimationPlayer::_clips);
    type.Field("autoPlay", &AnimationPlayer::_autoPlay);
    type.Field("crossFade", &AnimationPlayer::_crossFade);
    type.Operation("Play", &AnimationPlayer::Play);
    type.Operation("CrossFade", &AnimationPlayer::CrossFade);
    type.Operation("CrossFadeQueued", &AnimationPlayer::CrossFadeQueued);
}

void AnimationPlayer::Play(const std::string& name) {
    Interrupt(name, 0.0f);
}

void AnimationPlayer::CrossFade(const std::string& name) {
    Interrupt(name, _crossFade);
}

void AnimationPlayer::CrossFadeQueued(const std::string& name) {
    if (const Ref<AnimationClip> clip = Find(name)) {
        if (_queue.empty() && _playing && _playing->Loops()) {
            // Progress counts laps, so at 2.4 the loop gives way at 3. Only the first clip to be
            // queued sets this; later ones wait behind it and must not move the point.
            _givesWayAt = std::floor(Progress()) + 1.0f;
        }
        _queue.push_back(clip);
    }
}

std::vector<Ref<AnimationClip>> AnimationPlayer::Clips() const {
    std::vector<Ref<AnimationClip>> clips;
    for (const auto& [name, clip] : _clips) {
        // Entries without a clip are left out, as AnimationRig reads each clip it is given without
        // a check.
        if (clip) {
            clips.push_back(clip);
        }
    }
    return clips;
}

void AnimationPlayer::ChooseClip() {
    // A clip that was requested before the first step is already in `_playing`, and so takes the
    // place of the automatic one.
    if (!_playing && !_autoPlay.empty()) {
        Begin(Find(_autoPlay), 0.0f);
    }
    // At most one clip leaves the queue in each call. A looping clip that came from the queue
    // plays one lap if others wait behind it, because Begin sets the point back to 1.
    if (!_queue.empty() && (!_playing || Progress() >= _givesWayAt)) {
        Begin(_queue.front(), _crossFade);
        _queue.erase(_queue.begin());
    }
}

void AnimationPlayer::Rewind() {
    _playing = nullptr;
    _queue.clear();
}

void AnimationPlayer::OnLoaded() {
    // Refuses an entry that is missing or empty. Otherwise `_playing` would stay null, and
    // ChooseClip would try again on each call.
    if (!_autoPlay.empty() && !(_clips.contains(_autoPlay) && _clips.at(_autoPlay))) {
        throw DataError(fmt::format("there is no clip '{}' to play", _autoPlay));
    }
    ClipPlayer::OnLoaded();
}

Ref<AnimationClip> AnimationPlayer::Find(const std::string& name) const {
    const auto found = _clips.find(name);
    if (found == _clips.end()) {
        Log::Warning("{}: there is no clip '{}'", Label(), name);
        return nullptr;
    }
    return found->second;
}

void AnimationPlayer::Interrupt(const std::string& name, float fade) {
    if (const Ref<AnimationClip> clip = Find(name)) {
        // Cleared only once the clip is found, so a wrong name leaves the queue as it was.
        _queue.clear();
        Begin(clip, fade);
    }
}

void AnimationPlayer::Begin(Ref<AnimationClip> clip, float fade) {
    _playing = clip;
    _givesWayAt = 1.0f;
    StartClip(clip, fade);
}

}  // namespace engine
